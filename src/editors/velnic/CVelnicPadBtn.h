// A Velnic trigger pad: selects its pad, copies the pad's record by drag and
// drop, and shows a three-line summary of the pad on its face.
#pragma once

#include "kit/ButtonFace.h"
#include "kit/RecordButton.h"

class VelnicMainWin;

class CVelnicPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVelnicPadBtn(QWidget* parent = nullptr);

    // Binds the button to pad `index` of the window's current scene and draws its face.
    void Init(int index, VelnicMainWin* mainWin);
    // Draws the face from the pad's record in the window's current scene.
    void UpdatePadInfo();

    void SetLableNormalColor();
    void SetLableToggledColor();
    void SetLableHoverColor();

    const kit::ButtonFace& Face() const { return m_face; }

signals:
    void _OnPadBtn_Pressed(int index);

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    kit::ButtonFace m_face;
};
