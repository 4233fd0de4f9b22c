// Scripted stand-ins shared by the dialog tests: a protocol helper with a small
// image and a connection whose every answer the test sets.
#pragma once

#include "ConnectHid.h"
#include "HardwareSteps.h"
#include "ProtocolHelperBase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// The simulated controller stands in for the HID library. Naming one of its
// functions here pulls it into every test that includes this file, before the
// device library (listed after it on the link line) asks for it.
[[maybe_unused]] __attribute__((used)) static int (*const kSimulatedHidLibrary)(void) = &hid_init;

// A preset of kImageSize bytes; the first kNameWidth bytes hold its name.
class FakeHelper : public ProtocolHelperBase
{
public:
    static constexpr int kImageSize = 32;
    static constexpr int kNameWidth = 8;

    int Parse(const unsigned char* data, int len) override
    {
        ++parseCalls;
        if (!data || len < kImageSize)
            return -1;
        image = QByteArray(reinterpret_cast<const char*>(data), kImageSize);
        return 0;
    }
    int Serialize(unsigned char* buf, int& len) override
    {
        if (serializeResult != 0)
            return serializeResult;
        if (!buf || len < kImageSize)
            return -1;
        QByteArray out = image;
        out[kNameWidth] = static_cast<char>(presetIndex);
        memcpy(buf, out.constData(), kImageSize);
        len = kImageSize;
        return 0;
    }
    void Reset() override { image = QByteArray(kImageSize, '\0'); }
    int ReadableSerialize(char* buf, int& len) override
    {
        const QByteArray text = "Name:" + GetPresetName().toUtf8() + "\r\n";
        if (!buf || len < text.size())
            return -2;
        memcpy(buf, text.constData(), static_cast<size_t>(text.size()));
        len = text.size();
        return 0;
    }
    int ToFile(const char* path) override { return WriteImageFile(path, kImageSize); }
    int ToReadableFile(const char* path) override
    {
        dumpPaths.push_back(QString::fromUtf8(path));
        return WriteDumpFile(path, 256);
    }
    QString GetPresetName() override { return NameFromField(image.constData(), kNameWidth); }
    void SetPresetIndex(int index) override { presetIndex = index; }

    static QByteArray MakeImage(const QByteArray& name)
    {
        QByteArray image(kImageSize, '\0');
        for (int i = 0; i < name.size() && i < kNameWidth; ++i)
            image[i] = name[i];
        for (int i = kNameWidth + 1; i < kImageSize; ++i)
            image[i] = static_cast<char>(i);
        return image;
    }

    QByteArray image = QByteArray(kImageSize, '\0');
    int presetIndex = -1;
    int serializeResult = 0;
    int parseCalls = 0;
    std::vector<QString> dumpPaths;
};

// The answers of every connection built from one script, and what they were asked.
struct ConnectionScript
{
    int initResult = 0;
    int receiveResult = 0;
    QByteArray receiveBytes;
    int sendResult = 0;
    int bankResult = 0;
    int bankIndex = 0;
    int checkResult = 0;
    std::vector<std::string> names;
    std::vector<int> progressSteps; // reported during Receive/Send

    int connectionsBuilt = 0;
    int initCalls = 0;
    int receiveCalls = 0;
    int sendCalls = 0;
    int checkCalls = 0;
    int lastDeviceIndex = -1;
    int lastSlot = -1000;
    int lastProductCode = 0;
    QByteArray sentBytes;
};

class ScriptedConnection : public midi_ctrl::CConnectHidBase
{
public:
    ScriptedConnection(std::shared_ptr<ConnectionScript> script, int productCode, int vid, int pid)
        : CConnectHidBase(productCode, vid, pid)
        , m_script(std::move(script))
    {
        ++m_script->connectionsBuilt;
        m_script->lastProductCode = productCode;
    }
    int Init() override
    {
        ++m_script->initCalls;
        return m_script->initResult;
    }
    int Receive(int deviceIndex, unsigned char* buf, int& len, signed char preset,
                midi_ctrl::ProgressCallback progress) override
    {
        ++m_script->receiveCalls;
        m_script->lastDeviceIndex = deviceIndex;
        m_script->lastSlot = preset;
        Report(progress);
        if (m_script->receiveResult != 0)
            return m_script->receiveResult;
        const int n = qMin(len, m_script->receiveBytes.size());
        memcpy(buf, m_script->receiveBytes.constData(), static_cast<size_t>(n));
        len = n;
        return 0;
    }
    int Send(int deviceIndex, const unsigned char* data, int len, midi_ctrl::ProgressCallback progress) override
    {
        ++m_script->sendCalls;
        m_script->lastDeviceIndex = deviceIndex;
        m_script->sentBytes = QByteArray(reinterpret_cast<const char*>(data), len);
        Report(progress);
        return m_script->sendResult;
    }
    int GetBankIndex(int deviceIndex, int& bankIndex) override
    {
        m_script->lastDeviceIndex = deviceIndex;
        if (m_script->bankResult == 0)
            bankIndex = m_script->bankIndex;
        return m_script->bankResult;
    }
    int CheckConnect(int deviceIndex) override
    {
        ++m_script->checkCalls;
        m_script->lastDeviceIndex = deviceIndex;
        return m_script->checkResult;
    }
    int GetDeviceCount(std::vector<std::string>& names) override
    {
        names.insert(names.end(), m_script->names.begin(), m_script->names.end());
        return static_cast<int>(m_script->names.size());
    }

private:
    void Report(const midi_ctrl::ProgressCallback& progress)
    {
        if (progress)
            for (int step : m_script->progressSteps)
                progress(step);
    }
    std::shared_ptr<ConnectionScript> m_script;
};

inline HardwareSteps::HardwareModel ScriptedModel(const std::shared_ptr<ConnectionScript>& script,
                                                  int productCode = 52, int deviceType = 1)
{
    HardwareSteps::HardwareModel model;
    model.productCode = productCode;
    model.deviceType = deviceType;
    model.factory = [script](int code, int vid, int pid) -> HardwareSteps::ConnectionPtr {
        return std::make_unique<ScriptedConnection>(script, code, vid, pid);
    };
    return model;
}

// The self-closing boxes currently shown over `owner`.
inline QList<QMessageBox*> ShownBoxes(QWidget* owner)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : owner->findChildren<QMessageBox*>())
        if (box->isVisible())
            shown.append(box);
    return shown;
}

// A preset file: 86-byte header (tag at 0, signed 16-bit length at 49), then data.
inline QByteArray MakePresetFile(int tag, int declaredLength, const QByteArray& data)
{
    QByteArray file(86, '\0');
    for (int i = 0; i < 4; ++i)
        file[i] = static_cast<char>((static_cast<quint32>(tag) >> (8 * i)) & 0xff);
    const quint16 len = static_cast<quint16>(static_cast<qint16>(declaredLength));
    file[49] = static_cast<char>(len & 0xff);
    file[50] = static_cast<char>(len >> 8);
    return file + data;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs `handle` on the next modal dialog of type T as soon as it is up; the
// dialog may take a while to build, so this polls instead of guessing a delay.
template <class T, class Handler>
void OnNextModal(QObject* context, Handler handle)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, handle]() mutable {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        handle(dialog);
    });
    poll->start(20);
}
