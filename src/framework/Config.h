// The configuration read from (and created as) "libtvconf.dll" in the
// application directory: the device table, the chosen model, log and menu
// settings and the colours of the model picker.
#pragma once

#include <QString>
#include <QVector>

struct DeviceEntry
{
    QString title;
    QString pdf;
    int type = 0;
    int pid = 0;
    int vid = 0;
};

// One colour of the picker as the three components stored in the file.
struct RgbValue
{
    int r = 0;
    int g = 0;
    int b = 0;
};

class Config
{
public:
    static constexpr int kDeviceTypeCount = 14;

    static Config& GetInstance();

    Config();

    void Reset();
    void Load();
    int Save();
    void Printf();

    static int StrDevice2Int(const QString& key);
    static QString IntDevice2Str(int type);

    int GetPid(int type) const;
    int GetVid(int type) const;
    QString GetPdf(int type) const;

    QString GetIniPath() const { return m_strIniPath; }
    const QVector<DeviceEntry>& GetDeviceList() const { return m_listDevice; }

private:
    const DeviceEntry* FindDevice(int type) const;

    QString m_strIniPath;
    QVector<DeviceEntry> m_listDevice;

public:
    // Read and written directly by the start-up, the picker and the main windows.
    int m_nSelectedType = 0;
    int m_nHideSelectDeviceTypeMenu = 0;
    int m_nLogLevel = 4;
    RgbValue m_colorBk;
    RgbValue m_colorBtnDefault;
    RgbValue m_colorTextDefault;
    RgbValue m_colorBtnHover;
    RgbValue m_colorTextHover;
    RgbValue m_colorBtnChecked;
    RgbValue m_colorTextChecked;
};
