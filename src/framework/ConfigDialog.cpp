/*
 * Builds the "Select Target Device" picker from the configuration singleton. InitUI, called from
 * the constructor, shows one toggle per device row, up to kButtonCount, colours the toggles from
 * the picker colours and checks the saved model. Pressing a toggle records its type and shows its
 * picture. OK writes the type back and saves only while a picture path is held, so a model without
 * a picture folder cannot be confirmed. GetDeviceImg maps a 1-based type to its picture path
 * through the folder table.
 */
#include "ConfigDialog.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include "ui_ConfigDialog.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

// Picture folder of each device type; models without a picture cannot be
// confirmed in the picker.
const char* const kDeviceImageFolders[Config::kDeviceTypeCount] = {
    "quorin", "velnic", "brelva", "calvex", nullptr, "fennix", "ombrel",
    "harvin", "pelmor", "ruskel", "nadrix", "gormax", nullptr, "vintor",
};

QColor ToColor(const RgbValue& value)
{
    return QColor(value.r, value.g, value.b);
}

} // namespace

CConfigDialog::CConfigDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CConfigDialog)
{
    ui->setupUi(this);
    // The form's toggles are found by object name, "btn0" to "btn13", in table order.
    for (int k = 0; k < kButtonCount; ++k)
        m_btnDevice[k] = findChild<CBtnBase*>(QStringLiteral("btn%1").arg(k));
    m_btnOK = ui->btnOK;
    m_btnCancel = ui->btnCancel;
    InitUI();
}

CConfigDialog::~CConfigDialog()
{
    delete ui;
}

QString CConfigDialog::GetDeviceImg(int type)
{
    // Types are 1-based, so type 2 reads the folder at index 1 and gives "<app
    // dir>/image/velnic/bk.jpg". Type 0, out-of-range types and the two null entries give an empty
    // path.
    if (type < 1 || type > Config::kDeviceTypeCount || !kDeviceImageFolders[type - 1])
        return QString();
    return QStringLiteral("%1/image/%2/bk.jpg")
        .arg(midi_ctrl::ApplicationDirPath(), QLatin1String(kDeviceImageFolders[type - 1]));
}

void CConfigDialog::InitUI()
{
    const Config& config = Config::GetInstance();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Select Target Device"));

    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(ToColor(config.m_colorBk)));
    setAutoFillBackground(true);
    setPalette(background);

    // Every toggle starts hidden, so only the toggles given a device row below become visible.
    for (CBtnBase* button : m_btnDevice) {
        button->hide();
        connect(button, &CBtnBase::_OnBtn_Pressed, this, &CConfigDialog::OnConfigBtn_Pressed);
    }

    // The dialog works on its own copy of the choice. The configuration changes only when OK is
    // pressed.
    m_nSelectedType = config.m_nSelectedType;
    const QVector<DeviceEntry>& devices = config.GetDeviceList();
    for (int k = 0; k < devices.size() && k < kButtonCount; ++k) {
        const DeviceEntry& row = devices.at(k);
        CBtnBase* button = m_btnDevice[k];
        button->Init(row.title, true, row.type, nullptr);
        button->SetBtnStyle(ToColor(config.m_colorBtnDefault), ToColor(config.m_colorBtnHover),
                            ToColor(config.m_colorBtnChecked), 3, 1.0f);
        button->SetFontStyle(ToColor(config.m_colorTextDefault), ToColor(config.m_colorTextHover),
                             ToColor(config.m_colorTextChecked), 450, 9);
        button->show();
        // With no saved choice, the first row's type is chosen. A saved type that matches no row
        // leaves every toggle unchecked and the image path empty.
        if (m_nSelectedType == 0 && k == 0)
            m_nSelectedType = row.type;
        if (m_nSelectedType != 0 && m_nSelectedType == row.type) {
            button->setChecked(true);
            m_strImagePath = GetDeviceImg(m_nSelectedType);
        }
    }

    m_btnOK->Init(QStringLiteral("OK"), false, -1, nullptr);
    m_btnCancel->Init(QStringLiteral("Cancel"), false, -1, nullptr);
    connect(m_btnOK, &CBtnBase::_OnBtn_Pressed, this, &CConfigDialog::OnOKBtn_Pressed);
    connect(m_btnCancel, &CBtnBase::_OnBtn_Pressed, this, &CConfigDialog::OnCancelBtn_Pressed);

    m_labelImage = ui->imgRc;
    // An empty path shows nothing, so the label keeps the form's content.
    ShowDeviceImg(m_strImagePath);
}

void CConfigDialog::OnConfigBtn_Pressed(int id)
{
    m_nSelectedType = id;
    // The path is replaced even when it is empty. A model without a picture keeps the previous
    // picture on screen but clears the path, which blocks OK.
    m_strImagePath = GetDeviceImg(id);
    if (!m_strImagePath.isEmpty())
        ShowDeviceImg(m_strImagePath);
}

void CConfigDialog::OnOKBtn_Pressed()
{
    // An empty path means the chosen model has no picture, and the press is ignored without any
    // message.
    if (m_strImagePath.isEmpty())
        return;
    Config& config = Config::GetInstance();
    config.m_nSelectedType = m_nSelectedType;
    config.Save();
    accept();
}

void CConfigDialog::OnCancelBtn_Pressed()
{
    reject();
}

void CConfigDialog::ShowDeviceImg(QString path)
{
    if (path.isEmpty() || !m_labelImage)
        return;
    const QPixmap picture(path);
    // A picture that fails to load is set as the null pixmap. Only a loaded picture is scaled to
    // the label's size, keeping its aspect ratio.
    m_labelImage->setPixmap(picture.isNull() ? picture
                                             : picture.scaled(m_labelImage->size(), Qt::KeepAspectRatio,
                                                              Qt::FastTransformation));
    m_labelImage->setAlignment(Qt::AlignCenter);
}
