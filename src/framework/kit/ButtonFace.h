// Lines of text drawn on a control button's face: each line a left and a
// right label. The labels only draw; clicks and drags belong to the button.
#pragma once

#include <QMargins>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace kit {

class ButtonFace
{
public:
    // One line per entry of `placeholders` ({left text, right text}), stacked
    // from the top inside `margins`.
    ButtonFace(QPushButton* button, const std::vector<std::pair<QString, QString>>& placeholders,
               QMargins margins);

    int LineCount() const { return static_cast<int>(m_labels.size() / 2); }
    // Line `line` (0 = top), left (side 0) or right (side 1); nullptr outside.
    QLabel* Label(int line, int side) const;
    // Sets and shows a label.
    void Show(int line, int side, const QString& text);
    void HideAll();
    // One style sheet for every label (their colour follows the button's state).
    void SetStyle(const QString& sheet);

private:
    std::vector<QLabel*> m_labels;
};

// What a switch control's face summarises: assign type 0 No Assign, 1
// Control Change, 2 Note; behaviour 0 Momentary, 1 Toggle; channel 0..15,
// above that Global.
struct SwitchSummary
{
    unsigned char assignType;
    unsigned char number;
    unsigned char behaviour;
    unsigned char channel;
};

// Draws the summary on a face of three lines: "NO ASSIGN" alone; or "CTRL"
// and the number (or "NOTE" and its name), "MOM"/"TOG", "CH" and the channel
// ("G" for Global). An unknown type leaves the face blank. An unknown
// behaviour shows an empty text rather than whatever the label last held.
void ShowSwitchSummary(ButtonFace& face, const SwitchSummary& summary);

} // namespace kit
