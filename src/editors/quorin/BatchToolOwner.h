// What the batch edit tool asks of the window that owns it. The window
// implements it, so the tool and the window never include each other.
#pragma once

namespace quorin {

class BatchToolOwner
{
public:
    // Ends an edit left open on the editing panel, before the tool writes.
    virtual void EndPanelEdit() = 0;
    // Redraws the pads (or the knobs) from the preset after an Apply.
    virtual void OnUpdatePopulatePad() = 0;
    virtual void OnUpdatePopulateKnob() = 0;

protected:
    ~BatchToolOwner() = default;
};

} // namespace quorin
