// Editing panel of the Calvex window: the global settings or one pad, button
// or transport key as a title and up to nine rows, edited in place.
#pragma once

#include "editors/calvex/CalvexPanelTables.h"
#include "editors/calvex/CalvexTypes.h"

#include "kit/EditPanel.h"

class CCalvexMainWin;

class CCalvexViewWin : public kit::CEditPanelBase
{
    Q_OBJECT
public:
    explicit CCalvexViewWin(QWidget* parent);
    ~CCalvexViewWin() override = default;

    void SetMainWin(CCalvexMainWin* mainWin) { m_pMainWin = mainWin; }

    // The page of one record. The pad page may mend an out-of-range mode
    // option in the record it is given.
    void UpdateGlobal(int index, const CalvexGlobal& rec, bool redrawOnly);
    void UpdatePadInfo(int index, CalvexPad& rec, bool redrawOnly);
    void UpdateButtonInfo(int index, CalvexButton& rec, bool redrawOnly);
    void UpdateTransportKeyInfo(int index, CalvexTransportKey& rec, bool redrawOnly);

    // The working copies, as the last page and commits left them.
    const CalvexGlobal& GlobalInfo() const { return WorkingRecord<CalvexGlobal>(calvex_panel::kGlobal); }
    const CalvexPad& PadInfo() const { return WorkingRecord<CalvexPad>(calvex_panel::kPad); }
    const CalvexButton& ButtonInfo() const { return WorkingRecord<CalvexButton>(calvex_panel::kButton); }
    const CalvexTransportKey& TransportKeyInfo() const { return WorkingRecord<CalvexTransportKey>(calvex_panel::kTransportKey); }

signals:
    void _OnViewUpdate_Global(int index, const CalvexGlobal& rec);
    void _OnViewUpdate_PadInfo(int index, const CalvexPad& rec);
    void _OnViewUpdate_ButtonInfo(int index, const CalvexButton& rec);
    void _OnViewUpdate_TransportKeytInfo(int index, const CalvexTransportKey& rec);

protected:
    void ApplyKindEdit(int kind, const char* text) override;

private:
    void _OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
    void _OnPadValueChange(const char* text) { ApplyRowEdit(text); }
    void _OnButtonValueChange(const char* text) { ApplyRowEdit(text); }
    void _OnTransportKeyValueChange(const char* text) { ApplyRowEdit(text); }
    void ReEmit(int kind, int index, const QByteArray& record);

    CCalvexMainWin* m_pMainWin = nullptr;
};
