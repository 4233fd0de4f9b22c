// A Pelmor pad: selects its pad, copies the pad's record by drag and drop,
// and shows a three-line summary of the pad on its face.
#pragma once

#include "kit/ButtonFace.h"
#include "kit/ButtonLooks.h"
#include "kit/RecordButton.h"

class CPelmorMainWin;

class CPelmorPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CPelmorPadBtn(QWidget* parent = nullptr);

    // Binds the button to pad `index` of the window's current scene and draws its face.
    void Init(int index, CPelmorMainWin* mainWin);
    // Draws the face from the pad's record in the window's current scene.
    void UpdatePadInfo();

    void SetLableNormalColor();
    void SetLableToggledColor();
    void SetLableHoverColor();

    const kit::ButtonFace& Face() const { return m_face; }

signals:
    void _OnPadBtn_Pressed(int index);

private:
    void ApplyLook(kit::ButtonLook look);

    kit::ButtonFace m_face;
};
