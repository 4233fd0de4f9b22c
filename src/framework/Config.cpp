/*
 * A process-wide settings object backed by an INI file in the application folder. When that file
 * is missing it is first written with defaults, then read into a device list, the selected type, a
 * menu-hiding flag, the log level and seven RGB colours. Device types are 1-based positions in
 * kDefaultDevices, matched by key name, so that one table drives the defaults, the name-to-type
 * conversions and the lookups. A second table of member pointers lets Reset, Load and Printf
 * handle every colour the same way. Save writes back only the selected type.
 */
#include "Config.h"

#include "AppDir.h"
#include "LogHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

struct DefaultDevice
{
    // Lower-case name matched by StrDevice2Int; its upper-case form is written as the default
    // title.
    const char* key;
    const char* pdf;
    int pid;
};

// Row k of the default file describes device type k + 1.
const DefaultDevice kDefaultDevices[Config::kDeviceTypeCount] = {
    {"quorin", "QUORINEditor-UserGuide-v1.0.pdf", 0xb92},
    {"sorbel", "SorbelEditor-UserGuide.pdf", 0x711},
    {"brelva", "BrelvaEditor-UserGuide.pdf", 0xb9a},
    {"calvex", "CalvexEditor-UserGuide.pdf", 0xb9e},
    {"zelvar", "ZelvarEditor-UserGuide.pdf", 0x792},
    {"fennix", "FennixEditor-UserGuide.pdf", 0x721},
    {"ombrel", "OmbrelEditor-UserGuide.pdf", 0xa81},
    {"harvin", "HarvinEditor-UserGuide.pdf", 0xaa1},
    {"pelmor", "PelmorEditor-UserGuide.pdf", 0xa91},
    {"ruskel", "RuskelEditor-UserGuide.pdf", 0xb11},
    {"nadrix", "NadrixEditor-UserGuide.pdf", 0xb12},
    {"gormax", "GormaxEditor-UserGuide.pdf", 0x911},
    {"tarvimo", "TarvimoEditor-UserGuide.pdf", 0x811},
    {"vintor", "VintorEditor-UserGuide.pdf", 0xaa3},
};
// The same vendor id is written for every default row.
constexpr int kDefaultVid = 0x218;

// The picker colours: key prefix, log caption, member, default.
struct ColourKey
{
    const char* btnKey;
    const char* logCaption;
    // Points at the Config field this row fills, so a single loop can cover all seven colours.
    RgbValue Config::*member;
    RgbValue defaults;
};
const ColourKey kColourKeys[] = {
    {"bk", "background color", &Config::m_colorBk, {242, 242, 242}},
    {"btn_default", "btn_default", &Config::m_colorBtnDefault, {201, 201, 201}},
    {"text_default", "text_default", &Config::m_colorTextDefault, {0, 0, 0}},
    {"btn_hover", "btn_hover", &Config::m_colorBtnHover, {170, 199, 233}},
    {"text_hover", "text_hover", &Config::m_colorTextHover, {255, 255, 255}},
    {"btn_checked", "btn_checked", &Config::m_colorBtnChecked, {34, 94, 146}},
    {"text_checked", "text_checked", &Config::m_colorTextChecked, {255, 255, 255}},
};

// For example DeviceKey("pid", 2) gives "show_device/pid_2".
QString DeviceKey(const char* name, int index)
{
    return QStringLiteral("show_device/%1_%2").arg(QLatin1String(name)).arg(index);
}

QString ColourKeyName(const char* prefix, char component)
{
    // For example ColourKeyName("bk", 'r') gives "config_dlg_ui/bk_r".
    return QStringLiteral("config_dlg_ui/%1_%2").arg(QLatin1String(prefix)).arg(QLatin1Char(component));
}

QString HexText(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

int ParseHex(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    // Text that does not parse gives 0, the same value as a missing entry.
    return ok ? value : 0;
}

const char* const kSelectedKey = "control_seting/selected";
const char* const kHideKey = "control_seting/hideSelectDeviceTypeMenu";
const char* const kLogLevelKey = "control_seting/logLevel";

} // namespace

Config& Config::GetInstance()
{
    static Config instance;
    return instance;
}

Config::Config()
    : m_strIniPath(QDir(midi_ctrl::ApplicationDirPath()).filePath(QStringLiteral("libtvconf.dll")))
{
    // Defaults are written only when the file is absent; an existing file that lacks some keys is
    // not filled in.
    if (!QFileInfo::exists(m_strIniPath))
        Reset();
    Load();
}

void Config::Reset()
{
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    for (int i = 0; i < kDeviceTypeCount; ++i) {
        const DefaultDevice& row = kDefaultDevices[i];
        const QString key = QLatin1String(row.key);
        settings.setValue(DeviceKey("deviceType", i), key);
        settings.setValue(DeviceKey("title", i), key.toUpper());
        settings.setValue(DeviceKey("pdf", i), QLatin1String(row.pdf));
        settings.setValue(DeviceKey("pid", i), HexText(row.pid));
        settings.setValue(DeviceKey("vid", i), HexText(kDefaultVid));
    }
    // An empty selection reads back as type 0.
    settings.setValue(QLatin1String(kSelectedKey), QString());
    settings.setValue(QLatin1String(kHideKey), 0);
    settings.setValue(QLatin1String(kLogLevelKey), 4);
    for (const ColourKey& colour : kColourKeys) {
        settings.setValue(ColourKeyName(colour.btnKey, 'r'), colour.defaults.r);
        settings.setValue(ColourKeyName(colour.btnKey, 'g'), colour.defaults.g);
        settings.setValue(ColourKeyName(colour.btnKey, 'b'), colour.defaults.b);
    }
}

void Config::Load()
{
    m_listDevice.clear();
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    for (int i = 0; i < kDeviceTypeCount; ++i) {
        const int type = StrDevice2Int(settings.value(DeviceKey("deviceType", i)).toString());
        const QString title = settings.value(DeviceKey("title", i)).toString();
        const QString pdf = settings.value(DeviceKey("pdf", i)).toString();
        const QString pidText = settings.value(DeviceKey("pid", i)).toString();
        const QString vidText = settings.value(DeviceKey("vid", i)).toString();
        // A row is skipped when its name is not in the table, for example an edited deviceType,
        // which gives 0. The list can therefore be shorter than kDeviceTypeCount; the rows that
        // remain keep their index order.
        if (pidText.isEmpty() || vidText.isEmpty() || type == 0 || title.isEmpty())
            continue;
        DeviceEntry entry;
        entry.title = title;
        entry.pdf = pdf;
        entry.type = type;
        entry.pid = ParseHex(pidText);
        entry.vid = ParseHex(vidText);
        m_listDevice.append(entry);
    }
    m_nSelectedType = StrDevice2Int(settings.value(QLatin1String(kSelectedKey)).toString());
    m_nHideSelectDeviceTypeMenu = settings.value(QLatin1String(kHideKey), 0).toInt();
    m_nLogLevel = settings.value(QLatin1String(kLogLevelKey), 4).toInt();
    for (const ColourKey& colour : kColourKeys) {
        RgbValue& value = this->*colour.member;
        // A missing component reads as 0, not as the table default; the defaults reach the file
        // only through Reset.
        value.r = settings.value(ColourKeyName(colour.btnKey, 'r'), 0).toInt();
        value.g = settings.value(ColourKeyName(colour.btnKey, 'g'), 0).toInt();
        value.b = settings.value(ColourKeyName(colour.btnKey, 'b'), 0).toInt();
    }
}

// Only the selected type is written back, and the result is always 0.
int Config::Save()
{
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    settings.setValue(QLatin1String(kSelectedKey), IntDevice2Str(m_nSelectedType));
    return 0;
}

void Config::Printf()
{
    g_LogHelper.OutputLogInfo(4, "config file:%s", m_strIniPath.toUtf8().constData());
    for (const DeviceEntry& entry : m_listDevice) {
        g_LogHelper.OutputLogInfo(4, "title:%s, pdf:%s, type:%s, pid:0x%.4x, vid:0x%.4x",
                                  entry.title.toUtf8().constData(), entry.pdf.toUtf8().constData(),
                                  IntDevice2Str(entry.type).toUtf8().constData(), entry.pid, entry.vid);
    }
    g_LogHelper.OutputLogInfo(4, "selectedType:%s", IntDevice2Str(m_nSelectedType).toUtf8().constData());
    g_LogHelper.OutputLogInfo(4, "hideSelectDeviceTypeMenu:%d", m_nHideSelectDeviceTypeMenu);
    g_LogHelper.OutputLogInfo(4, "logLevel:%d", m_nLogLevel);
    for (const ColourKey& colour : kColourKeys) {
        const RgbValue& value = this->*colour.member;
        // %.3d pads each component to three digits, so 34 is logged as 034.
        g_LogHelper.OutputLogInfo(4, "%s RBG(%.3d, %.3d, %.3d)", colour.logCaption, value.r, value.g,
                                  value.b);
    }
}

int Config::StrDevice2Int(const QString& key)
{
    // The match ignores case: "Sorbel" matches row 1 and gives type 2.
    const QString lower = key.toLower();
    for (int i = 0; i < kDeviceTypeCount; ++i) {
        if (lower == QLatin1String(kDefaultDevices[i].key))
            return i + 1;
    }
    return 0;
}

QString Config::IntDevice2Str(int type)
{
    // Out-of-range types, 0 included, give an empty string.
    if (type < 1 || type > kDeviceTypeCount)
        return QString();
    return QLatin1String(kDefaultDevices[type - 1].key);
}

const DeviceEntry* Config::FindDevice(int type) const
{
    // When two rows share a type, the first one wins. The pointer refers into m_listDevice and
    // stays valid only until the next Load clears that list.
    for (const DeviceEntry& entry : m_listDevice) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

int Config::GetPid(int type) const
{
    const DeviceEntry* entry = FindDevice(type);
    // A type with no loaded row gives 0, and GetVid below does the same.
    return entry ? entry->pid : 0;
}

int Config::GetVid(int type) const
{
    const DeviceEntry* entry = FindDevice(type);
    return entry ? entry->vid : 0;
}

QString Config::GetPdf(int type) const
{
    const DeviceEntry* entry = FindDevice(type);
    return entry ? entry->pdf : QString();
}
