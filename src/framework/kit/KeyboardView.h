// The editing panel of the keyboard models (KeyboardFamily.h records): the
// display operations of the pages every such model has and the re-emission of
// an edited record under the named panel's signal of its page. The named
// panel declares the signals (`_OnViewUpdate_Global` .. `_OnViewUpdate_ButtonInfo`);
// a page of its own is re-emitted by its ReEmitOwn.
#pragma once

#include "kit/EditPanel.h"
#include "kit/KeyboardPanel.h"
#include "kit/RecordBytes.h"

#include <QByteArray>

#include <type_traits>
#include <utility>
#include <vector>

namespace kit::keyboard {

// `Panel`: the named panel, derived from CKeyboardView<Panel, Preset>.
// `pages`: the model's page numbers, counts and sizes (see Counted).
template <class Panel, class Preset>
class CKeyboardView : public kit::CEditPanelBase
{
public:
    using Global = decltype(Preset::global);
    using SustainPedal = decltype(Preset::sustainPedal);
    using Pitch = decltype(Preset::pitch);
    using Mod = decltype(Preset::mod);
    using Key = typename std::remove_extent<decltype(Preset::key)>::type;
    using Knob = typename std::remove_extent<decltype(Preset::knob)>::type;
    using Pad = typename std::remove_extent<decltype(Preset::pad)>::type;
    using ButtonRecord = typename std::remove_extent<decltype(Preset::button)>::type;

    CKeyboardView(kit::PanelGeometry geometry, const PageSpec& pages, QWidget* parent)
        : kit::CEditPanelBase(std::move(geometry), PageKinds(pages), parent)
        , m_pages(pages)
    {
        connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CKeyboardView::ReEmit);
    }

    // The page of one record. The pedal, mod and knob pages may mend an
    // out-of-range mode option in the record they are given.
    void UpdateGlobal(int index, const Global& rec, bool redrawOnly)
    {
        ShowPage(m_pages.global, index, BytesOf(rec), nullptr, redrawOnly);
    }
    // `gains`: all the pad gains.
    void UpdatePadCalibration(int index, const unsigned char* gains, bool redrawOnly)
    {
        ShowPage(m_pages.calibration, index, gains, nullptr, redrawOnly);
    }
    void UpdateSustainPedal(int index, SustainPedal& rec, bool redrawOnly)
    {
        ShowPage(m_pages.sustainPedal, index, BytesOf(rec), BytesOf(rec), redrawOnly);
    }
    void UpdatePitch(int index, const Pitch& rec, bool redrawOnly)
    {
        ShowPage(m_pages.pitch, index, BytesOf(rec), nullptr, redrawOnly);
    }
    void UpdateMod(int index, Mod& rec, bool redrawOnly)
    {
        ShowPage(m_pages.mod, index, BytesOf(rec), BytesOf(rec), redrawOnly);
    }
    void UpdateKeyInfo(int index, const Key& rec, bool redrawOnly)
    {
        ShowPage(m_pages.key, index, BytesOf(rec), nullptr, redrawOnly);
    }
    void UpdateKnobInfo(int index, Knob& rec, bool redrawOnly)
    {
        ShowPage(m_pages.knob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
    }
    void UpdatePadInfo(int index, const Pad& rec, bool redrawOnly)
    {
        ShowPage(m_pages.pad, index, BytesOf(rec), nullptr, redrawOnly);
    }
    void UpdateButtonInfo(int index, const ButtonRecord& rec, bool redrawOnly)
    {
        ShowPage(m_pages.button, index, BytesOf(rec), nullptr, redrawOnly);
    }

protected:
    const PageSpec& Pages() const { return m_pages; }

    // A page the shared ones do not cover; nothing by default.
    virtual void ReEmitOwn(int kind, int index, const QByteArray& record)
    {
        Q_UNUSED(kind);
        Q_UNUSED(index);
        Q_UNUSED(record);
    }

private:
    void ReEmit(int kind, int index, const QByteArray& record)
    {
        auto* panel = static_cast<Panel*>(this);
        if (kind == m_pages.global)
            emit panel->_OnViewUpdate_Global(index, RecordFrom<Global>(record));
        else if (kind == m_pages.sustainPedal)
            emit panel->_OnViewUpdate_SustainPedal(index, RecordFrom<SustainPedal>(record));
        else if (kind == m_pages.calibration)
            // All the gains travel, whatever width the original signal declared.
            emit panel->_OnViewUpdate_Calibration(index, reinterpret_cast<const unsigned char*>(record.constData()));
        else if (kind == m_pages.pitch)
            emit panel->_OnViewUpdate_Pitch(index, RecordFrom<Pitch>(record));
        else if (kind == m_pages.mod)
            emit panel->_OnViewUpdate_Mod(index, RecordFrom<Mod>(record));
        else if (kind == m_pages.key)
            emit panel->_OnViewUpdate_KeyInfo(index, RecordFrom<Key>(record));
        else if (kind == m_pages.knob)
            emit panel->_OnViewUpdate_KnobInfo(index, RecordFrom<Knob>(record));
        else if (kind == m_pages.pad)
            emit panel->_OnViewUpdate_PadInfo(index, RecordFrom<Pad>(record));
        else if (kind == m_pages.button)
            emit panel->_OnViewUpdate_ButtonInfo(index, RecordFrom<ButtonRecord>(record));
        else
            ReEmitOwn(kind, index, record);
    }

    PageSpec m_pages;
};

} // namespace kit::keyboard
