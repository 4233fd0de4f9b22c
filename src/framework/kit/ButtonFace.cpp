/*
 * Lays out lines of left and right labels on a push button and draws a switch control's summary on
 * them. Labels are stored two per line, left then right, so line L side S sits at index L * 2 + S.
 * ShowSwitchSummary hides them all first and then shows only the ones its assign type uses.
 */
#include "kit/ButtonFace.h"

#include "CommUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {

ButtonFace::ButtonFace(QPushButton* button, const std::vector<std::pair<QString, QString>>& placeholders,
                       QMargins margins)
{
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(margins);
    for (const auto& texts : placeholders) {
        auto* line = new QHBoxLayout;
        for (int side = 0; side < 2; ++side) {
            auto* label = new QLabel(side == 0 ? texts.first : texts.second, button);
            label->setAlignment(side == 0 ? Qt::AlignLeft : Qt::AlignRight);
            // Clicks and hovers pass through the labels to the button underneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            line->addWidget(label);
            m_labels.push_back(label);
        }
        column->addLayout(line);
    }
}

QLabel* ButtonFace::Label(int line, int side) const
{
    if (line < 0 || line >= LineCount() || side < 0 || side > 1)
        return nullptr;
    return m_labels[static_cast<size_t>(line * 2 + side)];
}

void ButtonFace::Show(int line, int side, const QString& text)
{
    if (QLabel* label = Label(line, side)) {
        label->setText(text);
        label->show();
    }
}

void ButtonFace::HideAll()
{
    for (QLabel* label : m_labels)
        label->hide();
}

void ButtonFace::SetStyle(const QString& sheet)
{
    for (QLabel* label : m_labels)
        label->setStyleSheet(sheet);
}

void ShowSwitchSummary(ButtonFace& face, const SwitchSummary& summary)
{
    enum { kTop, kMiddle, kBottom };
    enum { kLeft, kRight };
    // Hiding everything first means a case that shows fewer labels leaves no text behind from an
    // earlier summary.
    face.HideAll();
    switch (summary.assignType) {
    case 0:
        // No Assign shows only this label and skips the behaviour and channel lines.
        face.Show(kTop, kLeft, QStringLiteral("NO ASSIGN"));
        return;
    case 1:
        face.Show(kTop, kLeft, QStringLiteral("CTRL"));
        face.Show(kTop, kRight, QString::number(summary.number));
        break;
    case 2:
        face.Show(kTop, kLeft, QStringLiteral("NOTE"));
        face.Show(kTop, kRight, QString::fromUtf8(CCommUtils::Note2Name(static_cast<signed char>(summary.number))));
        break;
    default:
        return; // a blank face
    }
    // The labels are shared by every scene: a stale text would be another control's.
    const QString behaviour = summary.behaviour == 0   ? QStringLiteral("MOM")
                              : summary.behaviour == 1 ? QStringLiteral("TOG")
                                                       : QString();
    face.Show(kMiddle, kLeft, behaviour);
    face.Show(kBottom, kLeft, QStringLiteral("CH"));
    // Channels are stored from 0 and shown from 1: 0 shows "1" and 15 shows "16". Any value above
    // 15 shows "G".
    face.Show(kBottom, kRight, summary.channel > 15 ? QStringLiteral("G") : QString::number(summary.channel + 1));
}

} // namespace kit
