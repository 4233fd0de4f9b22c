/*
 * Batch-edits the Quorin preset, writing chosen values into the pads (16 per bank) and knobs (6
 * per bank) of any of three banks. Ui_AutoPopulateToolDlg builds the form by hand. InitUI gathers
 * its widgets into arrays indexed by row and wires the signals. Each block's assign-type combo
 * decides which rows show and what they mean, and line edits share row positions with combo boxes.
 * APPLY reads the bank toggles and ticked rows, clamps the visible edits and writes into
 * ProtocolHelper's records, then asks the owner to refresh.
 */
#include "editors/quorin/AutoPopulateToolDlg.h"

#include "AppDir.h"
#include "CommUtils.h"
#include "LogHelper.h"
#include "editors/quorin/QuorinBatchRuns.h"
#include "editors/quorin/QuorinPreset.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

// The tool's fixed-geometry form: every widget a child of the dialog.
struct Ui_AutoPopulateToolDlg
{
    QLabel* text_title;
    QFrame* frame_1;
    QFrame* frame_2;
    QLabel* text_pad;
    QLabel* text_knob;
    // Indices 0..3 are the left-hand rows; 4 is the MIDI channel row and 5 the pad colour row on
    // the right.
    QCheckBox* checkBox_pad[6];
    // Indices 0..4 are the left rows, 5 labels MIDI CHANNEL and 6 labels PAD COLOR.
    QLabel* text_pad_n[7];
    // Indices 0..3 sit on the left rows, 4 is the note name combo next to the START edit, and 5
    // picks the MIDI channel.
    QComboBox* comboBox_pad[6];
    QLineEdit* edit_pad_start;
    QLineEdit* edit_msb;
    QLineEdit* edit_lsb;
    // Indices 0..3 are the left rows; 4 is the MIDI channel row on the right.
    QCheckBox* checkBox_knob[5];
    // Indices 0..5 are the left rows and 6 labels MIDI CHANNEL.
    QLabel* text_knob_n[7];
    // Indices 0..3 sit on the left rows; 4 picks the MIDI channel.
    QComboBox* comboBox_knob[5];
    QLineEdit* edit_knob[5]; // rows 2..6
    QPushButton* btn_color;
    QLabel* text_pad_apply;
    QLabel* text_knob_apply;
    // Bank toggles A, B and C for the pad block.
    QPushButton* btn_pad[3];
    QPushButton* btn_pad_apply;
    // Bank toggles A, B and C for the knob block.
    QPushButton* btn_knob[3];
    QPushButton* btn_knob_apply;

    template <typename W>
    static W* Make(QWidget* parent, const QString& name, int x, int y, int w, int h)
    {
        auto* widget = new W(parent);
        widget->setObjectName(name);
        widget->setGeometry(x, y, w, h);
        return widget;
    }

    static QString Tr(const char* text) { return QCoreApplication::translate("AutoPopulateToolDlg", text); }

    void setupUi(QDialog* dlg)
    {
        dlg->setObjectName(QStringLiteral("AutoPopulateToolDlg"));
        dlg->resize(701, 418);
        text_title = Make<QLabel>(dlg, "text_title", 70, 10, 621, 20);
        frame_1 = Make<QFrame>(dlg, "frame_1", 10, 30, 681, 16);
        text_pad = Make<QLabel>(dlg, "text_pad", 20, 50, 71, 16);
        frame_2 = Make<QFrame>(dlg, "frame_2", 10, 208, 681, 16);
        text_knob = Make<QLabel>(dlg, "text_knob", 20, 225, 71, 16);

        // Left blocks: check box at x 30, label at x 55, input at x 150.
        static const int padY[5] = {80, 105, 130, 155, 180};
        for (int r = 0; r < 5; ++r) {
            const QString n = QString::number(r + 1);
            if (r < 4)
                checkBox_pad[r] = Make<QCheckBox>(dlg, "checkBox_pad_" + n, 30, padY[r], 20, 20);
            text_pad_n[r] = Make<QLabel>(dlg, "text_pad_" + n, 55, padY[r], 85, 20);
            // Row 5's combo starts at x 230, which leaves room for the 71-pixel START edit at x
            // 150.
            comboBox_pad[r] = r == 4 ? Make<QComboBox>(dlg, "comboBox_pad_5", 230, padY[r], 81, 22)
                                     : Make<QComboBox>(dlg, "comboBox_pad_" + n, 150, padY[r], 161, 22);
        }
        edit_msb = Make<QLineEdit>(dlg, "edit_msb", 150, 105, 161, 21);
        edit_lsb = Make<QLineEdit>(dlg, "edit_lsb", 150, 130, 161, 21);
        edit_pad_start = Make<QLineEdit>(dlg, "edit_pad_start", 150, 180, 71, 21);

        static const int knobY[6] = {255, 280, 305, 330, 355, 380};
        for (int r = 0; r < 6; ++r) {
            const QString n = QString::number(r + 1);
            if (r < 4) {
                checkBox_knob[r] = Make<QCheckBox>(dlg, "checkBox_knob_" + n, 30, knobY[r], 20, 20);
                comboBox_knob[r] = Make<QComboBox>(dlg, "comboBox_knob_" + n, 150, knobY[r], 161, 22);
            }
            text_knob_n[r] = Make<QLabel>(dlg, "text_knob_" + n, 55, knobY[r], 85, 20);
            if (r >= 1)
                edit_knob[r - 1] = Make<QLineEdit>(dlg, "edit_knob_" + n, 150, knobY[r], 161, 21);
        }

        // Right blocks.
        checkBox_pad[4] = Make<QCheckBox>(dlg, "checkBox_pad_5", 330, 80, 21, 20);
        text_pad_n[5] = Make<QLabel>(dlg, "text_pad_6", 352, 80, 101, 20);
        comboBox_pad[5] = Make<QComboBox>(dlg, "comboBox_pad_6", 460, 80, 61, 22);
        checkBox_pad[5] = Make<QCheckBox>(dlg, "checkBox_pad_6", 330, 105, 21, 20);
        text_pad_n[6] = Make<QLabel>(dlg, "text_pad_7", 352, 105, 91, 20);
        btn_color = Make<QPushButton>(dlg, "btn_color", 462, 105, 20, 20);
        text_pad_apply = Make<QLabel>(dlg, "text_pad_apply", 540, 80, 131, 16);
        checkBox_knob[4] = Make<QCheckBox>(dlg, "checkBox_knob_5", 330, 255, 21, 20);
        text_knob_n[6] = Make<QLabel>(dlg, "text_knob_7", 352, 255, 101, 20);
        comboBox_knob[4] = Make<QComboBox>(dlg, "comboBox_knob_5", 460, 255, 61, 22);
        text_knob_apply = Make<QLabel>(dlg, "text_knob_apply", 540, 255, 131, 16);
        static const char* const letters[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            btn_pad[i] = Make<QPushButton>(dlg, QStringLiteral("btn_pad_") + letters[i], 500 + 60 * i, 120, 51, 26);
            // The button texts are the upper-cased letters A, B and C, passed through translation.
            btn_pad[i]->setText(Tr(QByteArray(letters[i]).toUpper().constData()));
            btn_knob[i] = Make<QPushButton>(dlg, QStringLiteral("btn_knob_") + letters[i], 500 + 60 * i, 295, 51, 26);
            btn_knob[i]->setText(Tr(QByteArray(letters[i]).toUpper().constData()));
        }
        btn_pad_apply = Make<QPushButton>(dlg, "btn_pad_apply", 560, 170, 75, 26);
        btn_pad_apply->setText(Tr("APPLY"));
        btn_knob_apply = Make<QPushButton>(dlg, "btn_knob_apply", 560, 335, 75, 26);
        btn_knob_apply->setText(Tr("APPLY"));
        // None of these may be a default button, so pressing Enter in a line edit presses neither
        // APPLY nor a bank toggle.
        for (QPushButton* b : {btn_pad[0], btn_pad[1], btn_pad[2], btn_pad_apply, btn_knob[0], btn_knob[1],
                               btn_knob[2], btn_knob_apply, btn_color}) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
    }
};

namespace {

// The data values are later cast to quorin::RunOrder.
constexpr std::pair<const char*, int> kOrderList[] = {{"Ascending", 0}, {"Descending", 1}};

QString Dir() { return midi_ctrl::ApplicationDirPath(); }

} // namespace

AutoPopulateToolDlg::AutoPopulateToolDlg(quorin::BatchToolOwner* owner, QWidget* parent)
    : QDialog(parent), ui(new Ui_AutoPopulateToolDlg), m_pOwner(owner)
{
    ui->setupUi(this);
    // The fixed size matches the form's resize in setupUi, so the fixed geometry cannot be
    // stretched.
    setFixedSize(701, 418);
    setWindowIcon(QIcon(QStringLiteral("%1/image/24x24.ico").arg(Dir())));
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowContextHelpButtonHint);
    // A tool left open must not keep the application alive once its editor
    // window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The starting pad colour; InitUI paints it onto the colour button.
    m_color = QColor(46, 127, 238);
    InitUI();
    // Runs after InitUI so the visible rows match the first entry of each type combo.
    OnPadTypeChange();
    OnKnobTypeChange();
}

AutoPopulateToolDlg::~AutoPopulateToolDlg()
{
    // Only the pointer struct is deleted here; the widgets belong to the dialog as their parent.
    delete ui;
}

// Clearing first lets the type handlers refill the same combo with a different list on each type
// change.
void AutoPopulateToolDlg::FillList(QComboBox* combo, const std::initializer_list<std::pair<const char*, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(QString::fromUtf8(item.first), item.second);
}

void AutoPopulateToolDlg::FillScaleList(QComboBox* combo)
{
    combo->clear();
    for (int s = 0; s < CCommUtils::kScaleCount; ++s)
        combo->addItem(QString::fromUtf8(CCommUtils::ScaleName(s)), s);
}

void AutoPopulateToolDlg::InitUI()
{
    // Copies the form's widgets into arrays so the rest of the code can reach each row by index.
    for (int i = 0; i < 7; ++i) {
        m_padLabels[i] = ui->text_pad_n[i];
        m_knobLabels[i] = ui->text_knob_n[i];
    }
    m_edits[kPadStart] = ui->edit_pad_start;
    m_edits[kPadMsb] = ui->edit_msb;
    m_edits[kPadLsb] = ui->edit_lsb;
    for (int i = 0; i < 5; ++i)
        m_edits[kKnob2 + i] = ui->edit_knob[i];
    for (int i = 0; i < 6; ++i) {
        m_padChecks[i] = ui->checkBox_pad[i];
        m_padCombos[i] = ui->comboBox_pad[i];
    }
    for (int i = 0; i < 5; ++i) {
        m_knobChecks[i] = ui->checkBox_knob[i];
        m_knobCombos[i] = ui->comboBox_knob[i];
    }
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = ui->btn_pad[i];
        m_buttons[4 + i] = ui->btn_knob[i];
    }
    m_buttons[3] = ui->btn_pad_apply;
    m_buttons[7] = ui->btn_knob_apply;
    m_btnColor = ui->btn_color;

    setWindowTitle(QStringLiteral("Batch Edit Tool: %1").arg(m_strPresetName));
    ui->text_title->setText(QStringLiteral("Batch Edit Tool"));
    ui->text_title->setAlignment(Qt::AlignCenter);
    ui->text_title->setStyleSheet(QStringLiteral("QLabel{ font-weight: bold; }"));
    for (QFrame* f : {ui->frame_1, ui->frame_2}) {
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setLineWidth(2);
    }
    ui->text_pad->setText(QStringLiteral("PADS"));
    ui->text_knob->setText(QStringLiteral("KNOBS"));
    static const char* const padTexts[7] = {"ASSIGN TYPE", "AFT", "MODE", "SCALE", "START", "MIDI CHANNEL", "PAD COLOR"};
    static const char* const knobTexts[7] = {"ASSIGN TYPE", "MIN", "MAX", "ORDER", "START", "", "MIDI CHANNEL"};
    for (int i = 0; i < 7; ++i) {
        m_padLabels[i]->setText(QString::fromUtf8(padTexts[i]));
        m_padLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_knobLabels[i]->setText(QString::fromUtf8(knobTexts[i]));
        m_knobLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Knob label 5 has no text and stays hidden until knob type 2 names it LSB.
    m_knobLabels[5]->hide();
    ui->text_pad_apply->setText(QStringLiteral("Apply to Banks"));
    ui->text_knob_apply->setText(QStringLiteral("Apply to Banks"));

    FillList(m_padCombos[0], {{"NOTE", 0}, {"PROGRAM", 1}, {"PROGRAM BANK", 2}});
    // Connected before filling: the first insertion already reports index 0.
    connect(m_padCombos[4], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AutoPopulateToolDlg::OnPadNoteNmaeCurrentIndexChanged);
    // Adds one item per MIDI note 0..127, with the item's data equal to its index.
    for (int n = 0; n < 128; ++n)
        m_padCombos[4]->addItem(QString::fromUtf8(CCommUtils::Note2Name(static_cast<signed char>(n))), n);
    m_padCombos[4]->setView(new QListView(m_padCombos[4]));
    // The list shows 38 rows at a time; qMax keeps the height from being 0 if the row height reads
    // 0 before the view is shown.
    m_padCombos[4]->view()->setFixedHeight(38 * qMax(1, m_padCombos[4]->view()->sizeHintForRow(0)));
    for (QComboBox* channels : {m_padCombos[5], m_knobCombos[4]}) {
        for (int c = 1; c <= 16; ++c)
            channels->addItem(QString::number(c), c);
        channels->setView(new QListView(channels));
        const int row = qMax(1, channels->view()->sizeHintForRow(0));
        // Makes the list 16 rows plus half a row tall: with 20-pixel rows it is 330 pixels.
        channels->view()->setFixedHeight(16 * row + row / 2);
    }
    FillList(m_knobCombos[0], {{"CC", 0}, {"AFTERTOUCH", 1}, {"INC/DEC 1", 2}, {"INC/DEC 2", 3}});

    // Line edits share their rows with combo boxes; the type decides which shows.
    m_edits[kPadMsb]->setGeometry(m_padCombos[1]->x(), m_padCombos[1]->y(), 161, 21);
    m_edits[kPadLsb]->setGeometry(m_padCombos[2]->x(), m_padCombos[2]->y(), 161, 21);
    // The edits for knob rows 1..3 sit over knob combos 1..3; the type decides which of each pair
    // shows.
    for (int i = 0; i < 3; ++i)
        m_edits[kKnob2 + i]->setGeometry(m_knobCombos[1 + i]->x(), m_knobCombos[1 + i]->y(), 161, 21);

    // One validator serves every edit and only enforces non-negative integers; the upper limits
    // come from clamping when editing finishes.
    m_validator = new QIntValidator(this);
    m_validator->setBottom(0);
    for (QLineEdit* edit : m_edits) {
        edit->setValidator(m_validator);
        // Input methods are switched off so only plain keystrokes reach the number fields.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        // All edits start hidden; the type handlers show the ones the current type uses.
        edit->hide();
    }

    connect(m_padCombos[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AutoPopulateToolDlg::OnPadTypeCurrentIndexChanged);
    connect(m_knobCombos[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AutoPopulateToolDlg::OnKnobTypeCurrentIndexChanged);
    connect(m_edits[kPadStart], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnPadEditingFinished_Start);
    connect(m_edits[kPadMsb], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnPadEditingFinished_MSB);
    connect(m_edits[kPadLsb], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnPadEditingFinished_LSB);
    connect(m_edits[kKnob2], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnKnobEditingFinished_2);
    connect(m_edits[kKnob3], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnKnobEditingFinished_3);
    connect(m_edits[kKnob4], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnKnobEditingFinished_4);
    connect(m_edits[kKnob5], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnKnobEditingFinished_5);
    connect(m_edits[kKnob6], &QLineEdit::editingFinished, this, &AutoPopulateToolDlg::OnKnobEditingFinished_6);
    // These buttons act on press, not on release.
    connect(m_btnColor, &QPushButton::pressed, this, &AutoPopulateToolDlg::OnClickBtn_Color);
    connect(m_buttons[3], &QPushButton::pressed, this, &AutoPopulateToolDlg::OnClickBtn_Pad_Apply);
    connect(m_buttons[7], &QPushButton::pressed, this, &AutoPopulateToolDlg::OnClickBtn_Knob_Apply);

    UpdateColroButton(m_color);
    // Bank toggles 0..2 and 4..6 stay down until clicked again; 3 and 7 are the APPLY buttons and
    // stay plain.
    for (int i : {0, 1, 2, 4, 5, 6})
        m_buttons[i]->setCheckable(true);
}

void AutoPopulateToolDlg::UpdatePresetName(QString name)
{
    m_strPresetName = name;
    setWindowTitle(QStringLiteral("Batch Edit Tool: %1").arg(m_strPresetName));
}

// Reads the type from the item data, not from the combo's index.
int AutoPopulateToolDlg::PadType() const { return m_padCombos[0]->currentData().toInt(); }
int AutoPopulateToolDlg::KnobType() const { return m_knobCombos[0]->currentData().toInt(); }

// Puts the START edit on row y, 10 pixels right of the first label's right edge (55 + 85 + 10 =
// 150), and resets its text to 0.
void AutoPopulateToolDlg::PlaceStartEdit(int y, int width)
{
    QLineEdit* start = m_edits[kPadStart];
    start->setGeometry(m_padLabels[0]->x() + m_padLabels[0]->width() + 10, y, width, 21);
    start->setText(QStringLiteral("0"));
    start->show();
}

// Hides and unticks every row that depends on the type first, so no row stays ticked from the
// previous type and gets applied with a new meaning.
void AutoPopulateToolDlg::OnPadTypeChange()
{
    m_padLabels[3]->hide();
    m_padLabels[4]->hide();
    for (int r = 1; r <= 3; ++r) {
        m_padChecks[r]->hide();
        m_padChecks[r]->setChecked(false);
    }
    for (int r = 1; r <= 4; ++r)
        m_padCombos[r]->hide();
    for (int e : {kPadMsb, kPadLsb, kPadStart})
        m_edits[e]->hide();

    auto row = [this](int r, const char* text, bool check) {
        m_padLabels[r]->setText(QString::fromUtf8(text));
        m_padLabels[r]->show();
        if (check)
            m_padChecks[r]->show();
    };
    // Check box r belongs to row r whatever that row means; the APPLY code reads ticked[1..3] by
    // the same row numbers.
    switch (PadType()) {
    case 0:
        row(1, "AFT", true);
        FillList(m_padCombos[1], {{"OFF", 0}, {"CHANNEL", 1}, {"POLY", 2}});
        m_padCombos[1]->show();
        row(2, "MODE", true);
        FillList(m_padCombos[2], {{"MOMENTARY", 0}, {"TOGGLE", 1}});
        m_padCombos[2]->show();
        row(3, "SCALE", true);
        FillScaleList(m_padCombos[3]);
        m_padCombos[3]->show();
        row(4, "START", false);
        // In note type the START edit is narrow because the note name combo sits beside it.
        PlaceStartEdit(180, 71);
        // Goes back to note 0, matching the START text just set.
        m_padCombos[4]->setCurrentIndex(0);
        m_padCombos[4]->show();
        break;
    case 1:
        row(1, "ORDER", true);
        FillList(m_padCombos[1], {kOrderList[0], kOrderList[1]});
        m_padCombos[1]->show();
        row(2, "START", false);
        // In program type START moves up to row 2 at full width.
        PlaceStartEdit(130, 161);
        break;
    case 2:
        // In program-bank type MSB and LSB are constant values for every pad, and ORDER runs the
        // program numbers from START.
        row(1, "MSB", true);
        m_edits[kPadMsb]->setText(QStringLiteral("0"));
        m_edits[kPadMsb]->show();
        row(2, "LSB", true);
        m_edits[kPadLsb]->setText(QStringLiteral("0"));
        m_edits[kPadLsb]->show();
        row(3, "ORDER", true);
        FillList(m_padCombos[3], {kOrderList[0], kOrderList[1]});
        m_padCombos[3]->show();
        row(4, "START", false);
        PlaceStartEdit(180, 161);
        break;
    default:
        break;
    }
}

// Rows 1 and 2 are not hidden here because every type sets and shows them again below.
void AutoPopulateToolDlg::OnKnobTypeChange()
{
    for (int r = 3; r <= 5; ++r)
        m_knobLabels[r]->hide();
    for (int r = 1; r <= 3; ++r) {
        m_knobChecks[r]->hide();
        m_knobChecks[r]->setChecked(false);
        m_knobCombos[r]->hide();
    }
    for (int e = kKnob2; e <= kKnob6; ++e)
        m_edits[e]->hide();

    // r: knob row 1..5 (0-based 1 = row 2); edit rows map to kKnob2 + (r - 1).
    auto label = [this](int r, const char* text) {
        m_knobLabels[r]->setText(QString::fromUtf8(text));
        m_knobLabels[r]->show();
    };
    // The edit for row r is m_edits[kKnob2 + r - 1]: row 1 uses kKnob2 and row 5 uses kKnob6.
    auto edit = [this, &label](int r, const char* text, const char* value, bool check) {
        label(r, text);
        if (check)
            m_knobChecks[r]->show();
        m_edits[kKnob2 + r - 1]->setText(QString::fromUtf8(value));
        m_edits[kKnob2 + r - 1]->show();
    };
    auto order = [this, &label](int r) {
        label(r, "ORDER");
        m_knobChecks[r]->show();
        FillList(m_knobCombos[r], {kOrderList[0], kOrderList[1]});
        m_knobCombos[r]->show();
    };
    // The row numbers here must match the edit and combo the APPLY code reads for each type; for
    // example, type 0's START is row 4, which is kKnob5.
    switch (KnobType()) {
    case 0:
        edit(1, "MIN", "0", true);
        edit(2, "MAX", "127", true);
        order(3);
        edit(4, "START", "0", false);
        break;
    case 1:
        edit(1, "MIN", "0", true);
        edit(2, "MAX", "127", true);
        break;
    case 2:
        // In type 2, START (kKnob4) is a 14-bit value that the editing handlers keep in step with
        // MSB (kKnob5) and LSB (kKnob6).
        edit(1, "VALUE", "0", true);
        order(2);
        edit(3, "START", "0", false);
        edit(4, "MSB", "0", false);
        edit(5, "LSB", "0", false);
        break;
    case 3:
        order(1);
        edit(2, "START", "0", false);
        break;
    default:
        break;
    }
}

void AutoPopulateToolDlg::OnPadTypeCurrentIndexChanged(int) { OnPadTypeChange(); }
void AutoPopulateToolDlg::OnKnobTypeCurrentIndexChanged(int) { OnKnobTypeChange(); }

// Choosing a note name writes its number into START, since the item index equals the note.
void AutoPopulateToolDlg::OnPadNoteNmaeCurrentIndexChanged(int index)
{
    g_LogHelper.OutputLogInfo(4, "on OnPadNoteNmaeCurrentIndexChanged(%s)", QByteArray::number(index).constData());
    if (m_edits[kPadStart])
        m_edits[kPadStart]->setText(QString::number(index));
}

void AutoPopulateToolDlg::CorrectionEditScope(QLineEdit* edit, int min, int max)
{
    if (!edit)
        return;
    const QByteArray text = edit->text().toUtf8();
    // Writes back the value quorin::ClampText derives from the text for min..max.
    edit->setText(QString::number(quorin::ClampText(text.constData(), min, max)));
}

void AutoPopulateToolDlg::OnPadEditingFinished_Start()
{
    CorrectionEditScope(m_edits[kPadStart], 0, 127);
    // Only note type links START to the note name combo.
    if (PadType() != 0)
        return;
    const int note = m_edits[kPadStart]->text().toInt();
    // The number is matched to its note name by exact, case-sensitive text; if no item matches,
    // the combo is left as it is.
    const int item = m_padCombos[4]->findText(QString::fromUtf8(CCommUtils::Note2Name(static_cast<signed char>(note))),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        m_padCombos[4]->setCurrentIndex(item);
}

void AutoPopulateToolDlg::OnPadEditingFinished_MSB() { CorrectionEditScope(m_edits[kPadMsb], 0, 127); }
void AutoPopulateToolDlg::OnPadEditingFinished_LSB() { CorrectionEditScope(m_edits[kPadLsb], 0, 127); }
void AutoPopulateToolDlg::OnKnobEditingFinished_2() { CorrectionEditScope(m_edits[kKnob2], 0, 127); }
void AutoPopulateToolDlg::OnKnobEditingFinished_3() { CorrectionEditScope(m_edits[kKnob3], 0, 127); }

void AutoPopulateToolDlg::OnKnobEditingFinished_4()
{
    // START takes up to 16383 here because in type 2 it holds the 14-bit value.
    CorrectionEditScope(m_edits[kKnob4], 0, 16383);
    if (KnobType() != 2)
        return;
    const int v = m_edits[kKnob4]->text().toInt();
    // Splits START into MSB and LSB: 1000 gives MSB 7 and LSB 104.
    m_edits[kKnob5]->setText(QString::number((v >> 7) & 127));
    m_edits[kKnob6]->setText(QString::number(v & 127));
}

void AutoPopulateToolDlg::OnKnobEditingFinished_5()
{
    CorrectionEditScope(m_edits[kKnob5], 0, 127);
    // Rebuilds START from its parts: MSB 7 and LSB 104 give 104 + 128 × 7 = 1000.
    if (KnobType() == 2)
        m_edits[kKnob4]->setText(QString::number(m_edits[kKnob6]->text().toInt() + 128 * m_edits[kKnob5]->text().toInt()));
}

void AutoPopulateToolDlg::OnKnobEditingFinished_6()
{
    CorrectionEditScope(m_edits[kKnob6], 0, 127);
    if (KnobType() == 2)
        m_edits[kKnob4]->setText(QString::number(m_edits[kKnob6]->text().toInt() + 128 * m_edits[kKnob5]->text().toInt()));
}

void AutoPopulateToolDlg::OnClickBtn_Color()
{
    // A cancelled dialog returns an invalid colour, which keeps the old one.
    const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Select Color"));
    if (chosen.isValid()) {
        m_color = chosen;
        UpdateColroButton(m_color);
    }
    // The colour dialog can leave the tool behind its editor window: lift it
    // on top for a moment, then let it go back to normal stacking.
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        show();
    }
    // After 50 ms the stays-on-top flag is dropped again; show() follows because changing window
    // flags hides the window.
    QTimer::singleShot(50, this, [this] {
        setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
        show();
    });
}

void AutoPopulateToolDlg::UpdateColroButton(QColor color)
{
    if (!m_btnColor)
        return;
    // Draws a white border with the chosen colour as the fill.
    m_btnColor->setStyleSheet(QStringLiteral("border: 2px solid %1; background-color: %2;")
                                  .arg(QColor(Qt::white).name(), color.name()));
}

// Reads an edit's value clamped to lo..hi without rewriting the edit.
int AutoPopulateToolDlg::EditNumber(int edit, int lo, int hi) const
{
    const QByteArray text = m_edits[edit]->text().toUtf8();
    return quorin::ClampText(text.constData(), lo, hi);
}

void AutoPopulateToolDlg::ClampVisibleEdits()
{
    // An edit still being typed in has not been clamped yet; clamp it now so
    // that the stored value is the one the field can hold.
    const int knobStartMax = KnobType() == 2 ? 16383 : 127;
    for (int e = 0; e < kEditCount; ++e) {
        // isVisibleTo(this) skips the rows the current type has hidden, so their text is left
        // alone.
        if (!m_edits[e]->isVisibleTo(this))
            continue;
        // Only START in knob type 2 takes the 14-bit range; every other visible edit is limited to
        // 0..127.
        CorrectionEditScope(m_edits[e], 0, e == kKnob4 ? knobStartMax : 127);
    }
}

namespace {

unsigned char LowByte(int v)
{
    // Keeps the low 8 bits: 300 becomes 44.
    return static_cast<unsigned char>(v & 0xFF);
}

// Hands `set` every control of the chosen banks; control `position` of bank `b`
// is record b * perBank + position of the preset.
template <class Record>
void ForEachChosen(const quorin::BankChoice& banks, int perBank, Record& (*recordAt)(ProtocolHelper&, int),
                   const std::function<void(Record&)>& set)
{
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    // Record b × perBank + i: with 16 pads per bank, bank 1 covers records 16..31.
    for (int b = 0; b < 3; ++b) {
        if (!banks.bank[b])
            continue;
        for (int i = 0; i < perBank; ++i)
            set(recordAt(helper, b * perBank + i));
    }
}

} // namespace

// Returns false, changing nothing, when no bank toggle is down or no row is ticked.
bool AutoPopulateToolDlg::BeginApply(int firstBankButton, QCheckBox* const* checks, int checkCount,
                                     quorin::BankChoice& banks, bool* ticked)
{
    for (int b = 0; b < 3; ++b)
        banks.bank[b] = m_buttons[firstBankButton + b]->isChecked();
    if (!banks.Any())
        return false;
    bool any = false;
    // Every check box is read into ticked, even after one is found ticked.
    for (int i = 0; i < checkCount; ++i)
        any |= (ticked[i] = checks[i]->isChecked());
    if (!any)
        return false;
    // An edit left open on the editing panel would otherwise be committed
    // from its older working copy over what is written here.
    if (m_pOwner)
        m_pOwner->EndPanelEdit();
    // Clamped before any value is read, so the numbers written are the ones the fields show.
    ClampVisibleEdits();
    return true;
}

void AutoPopulateToolDlg::OnClickBtn_Pad_Apply()
{
    quorin::BankChoice banks;
    bool ticked[6];
    if (!BeginApply(0, m_padChecks, 6, banks, ticked))
        return;

    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    auto forEachPad = [&](const std::function<void(TriggerPad&)>& set) {
        ForEachChosen(banks, 16, &quorin::PadRecord, set);
    };
    const int type = PadType();
    // Assign type, MIDI channel (ticked[4]) and colour (ticked[5]) are written whatever the type.
    if (ticked[0])
        forEachPad([&](TriggerPad& p) { p.AssignType = LowByte(type); });
    if (ticked[4]) {
        const int channel = m_padCombos[5]->currentData().toInt();
        forEachPad([&](TriggerPad& p) { p.MidiChannel = LowByte(channel); });
    }
    if (ticked[5]) {
        g_LogHelper.OutputLogInfo(4, "r:%d, g:%d, b:%d", m_color.red(), m_color.green(), m_color.blue());
        forEachPad([&](TriggerPad& p) {
            p.R = LowByte(m_color.red());
            p.G = LowByte(m_color.green());
            p.B = LowByte(m_color.blue());
        });
    }
    // Writes program numbers in run order from START; only the low byte of each value reaches the
    // pad.
    auto programRun = [&](QComboBox* orderCombo) {
        const auto order = static_cast<quorin::RunOrder>(orderCombo->currentData().toInt());
        const auto start = static_cast<signed char>(EditNumber(kPadStart, 0, 127));
        quorin::OrderRun7(banks, 16, order, start, [&](int index, int v) {
            quorin::PadRecord(helper, index).ProgramNnumber = LowByte(v);
        });
    };
    // Rows 1..3 stand for different fields in each type, as OnPadTypeChange laid them out.
    switch (type) {
    case 0:
        if (ticked[1]) {
            const int touch = m_padCombos[1]->currentData().toInt();
            forEachPad([&](TriggerPad& p) { p.A_TOUCH = LowByte(touch); });
        }
        if (ticked[2]) {
            const int mode = m_padCombos[2]->currentData().toInt();
            forEachPad([&](TriggerPad& p) { p.Behavior = LowByte(mode); });
        }
        // Scale notes are written from the START note through PadScaleProcess.
        if (ticked[3])
            PadScaleProcess(banks.bank[0], banks.bank[1], banks.bank[2]);
        break;
    case 1:
        if (ticked[1])
            programRun(m_padCombos[1]);
        break;
    case 2:
        if (ticked[1]) {
            const int msb = EditNumber(kPadMsb, 0, 127);
            forEachPad([&](TriggerPad& p) { p.ProgramBankMSB = LowByte(msb); });
        }
        if (ticked[2]) {
            const int lsb = EditNumber(kPadLsb, 0, 127);
            forEachPad([&](TriggerPad& p) { p.ProgramBankLSB = LowByte(lsb); });
        }
        if (ticked[3])
            programRun(m_padCombos[3]);
        break;
    default:
        break;
    }
    // The owner is told once, after all writes.
    if (m_pOwner)
        m_pOwner->OnUpdatePopulatePad();
}

void AutoPopulateToolDlg::PadScaleProcess(bool bankA, bool bankB, bool bankC)
{
    quorin::BankChoice banks;
    banks.bank[0] = bankA;
    banks.bank[1] = bankB;
    banks.bank[2] = bankC;
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    // Uses the scale chosen in combo 3 and the START note, clamped to 0..127.
    quorin::ScaleRun(banks, m_padCombos[3]->currentData().toInt(), EditNumber(kPadStart, 0, 127),
                     [&](int index, int note) {
                         quorin::PadRecord(helper, index).NOTE = static_cast<unsigned char>(note);
                     });
}

void AutoPopulateToolDlg::OnClickBtn_Knob_Apply()
{
    quorin::BankChoice banks;
    bool ticked[5];
    if (!BeginApply(4, m_knobChecks, 5, banks, ticked))
        return;

    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    auto forEachKnob = [&](const std::function<void(Knob&)>& set) {
        ForEachChosen(banks, 6, &quorin::KnobRecord, set);
    };
    // Writes one clamped edit value into the given field of every chosen knob.
    auto constant = [&](int edit, unsigned char Knob::*field) {
        const int v = EditNumber(edit, 0, 127);
        forEachKnob([&](Knob& k) { k.*field = LowByte(v); });
    };
    // Runs CC numbers from the given START edit in the order of the given combo.
    auto ccRun = [&](QComboBox* orderCombo, int startEdit) {
        const auto order = static_cast<quorin::RunOrder>(orderCombo->currentData().toInt());
        const auto start = static_cast<signed char>(EditNumber(startEdit, 0, 127));
        quorin::OrderRun7(banks, 6, order, start, [&](int index, int v) {
            quorin::KnobRecord(helper, index).CCNumber = LowByte(v);
        });
    };
    const int type = KnobType();
    if (ticked[0])
        forEachKnob([&](Knob& k) { k.AssignType = LowByte(type); });
    if (ticked[4]) {
        const int channel = m_knobCombos[4]->currentData().toInt();
        forEachKnob([&](Knob& k) { k.MidiChannel = LowByte(channel); });
    }
    // In type 0, START sits in kKnob5 (row 4); in type 3 it sits in kKnob3 (row 2).
    switch (type) {
    case 0:
        if (ticked[1])
            constant(kKnob2, &Knob::ULValue);
        if (ticked[2])
            constant(kKnob3, &Knob::URValue);
        if (ticked[3])
            ccRun(m_knobCombos[3], kKnob5);
        break;
    case 1:
        if (ticked[1])
            constant(kKnob2, &Knob::ULValue);
        if (ticked[2])
            constant(kKnob3, &Knob::URValue);
        break;
    case 2:
        if (ticked[1])
            constant(kKnob2, &Knob::INC_DEC_Value);
        if (ticked[2]) {
            const auto order = static_cast<quorin::RunOrder>(m_knobCombos[2]->currentData().toInt());
            // Builds the start from the LSB and MSB edits: 104 and 7 give 1000. Each value the run
            // hands back is split into NRPN MSB and LSB again.
            const auto start = static_cast<short>(EditNumber(kKnob6, 0, 127) + 128 * EditNumber(kKnob5, 0, 127));
            quorin::OrderRun14(banks, 6, order, start, [&](int index, int v) {
                Knob& k = quorin::KnobRecord(helper, index);
                k.NRPN_MSB = LowByte((v >> 7) & 127);
                k.NRPN_LSB = LowByte(v & 127);
            });
        }
        break;
    case 3:
        if (ticked[1])
            ccRun(m_knobCombos[1], kKnob3);
        break;
    default:
        break;
    }
    if (m_pOwner)
        m_pOwner->OnUpdatePopulateKnob();
}

void AutoPopulateToolDlg::mousePressEvent(QMouseEvent* e)
{
    // Clicking the dialog background takes focus from any visible edit, which ends its editing and
    // so clamps it.
    for (QLineEdit* edit : m_edits) {
        if (edit && edit->isVisible())
            edit->clearFocus();
    }
    QWidget::mousePressEvent(e);
}
