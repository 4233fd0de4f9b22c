// Uniform access to the five keyboard-family helpers so that tests can run one
// table of cases over all of them.
#pragma once

#include "FennixProtocolHelper.h"
#include "GormaxProtocolHelper.h"
#include "NadrixProtocolHelper.h"
#include "RuskelProtocolHelper.h"
#include "VintorProtocolHelper.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <random>
#include <vector>

struct FamilyModel
{
    QString name;
    int imageLength;
    size_t recordSize;
    std::function<std::unique_ptr<ProtocolHelperBase>()> make;
    std::function<const layout::ImageLayout&()> imageMap;
    // The records of a helper made by `make`, as bytes.
    std::function<unsigned char*(ProtocolHelperBase&)> records;
    // Puts the shared instance back into a new helper's state; returns it.
    std::function<ProtocolHelperBase*()> restoreInstance;
};

template <class Helper>
FamilyModel MakeFamilyModel(const char* name)
{
    FamilyModel m;
    m.name = QString::fromLatin1(name);
    m.imageLength = Helper::kImageLength;
    m.recordSize = sizeof(Helper::m_preset);
    m.make = [] { return std::unique_ptr<ProtocolHelperBase>(new Helper); };
    m.imageMap = [] () -> const layout::ImageLayout& { return Helper::ImageMap(); };
    m.records = [](ProtocolHelperBase& h) {
        return reinterpret_cast<unsigned char*>(&dynamic_cast<Helper&>(h).m_preset);
    };
    m.restoreInstance = [] {
        Helper::GetInstance().RestoreInitialState();
        return static_cast<ProtocolHelperBase*>(&Helper::GetInstance());
    };
    return m;
}

inline const std::vector<FamilyModel>& FamilyModels()
{
    static const std::vector<FamilyModel> models = {
        MakeFamilyModel<RuskelProtocolHelper>("Ruskel"),
        MakeFamilyModel<NadrixProtocolHelper>("Nadrix"),
        MakeFamilyModel<FennixProtocolHelper>("Fennix"),
        MakeFamilyModel<GormaxProtocolHelper>("Gormax"),
        MakeFamilyModel<VintorProtocolHelper>("Vintor"),
    };
    return models;
}

inline const FamilyModel& FamilyModelNamed(const QString& name)
{
    for (const FamilyModel& m : FamilyModels()) {
        if (m.name == name)
            return m;
    }
    qFatal("unknown model %s", qPrintable(name));
}

inline QByteArray SerializeOf(ProtocolHelperBase& h, int capacity)
{
    QByteArray image(capacity, '\0');
    int len = capacity;
    if (h.Serialize(reinterpret_cast<unsigned char*>(image.data()), len) != 0)
        return QByteArray();
    return image.left(len);
}

inline QByteArray DumpOf(ProtocolHelperBase& h)
{
    QByteArray text(200000, '\0');
    int len = text.size();
    if (h.ReadableSerialize(text.data(), len) != 0)
        return QByteArray();
    return text.left(len);
}

inline QByteArray RandomImage(std::mt19937& rng, int length)
{
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray image(length, '\0');
    for (char& c : image)
        c = static_cast<char>(byte(rng));
    return image;
}

inline int ParseBytes(ProtocolHelperBase& h, const QByteArray& image)
{
    return h.Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size());
}

// The records of `h` (a helper of model `m`) as bytes.
inline QByteArray BytesOf(const FamilyModel& m, ProtocolHelperBase& h)
{
    return QByteArray(reinterpret_cast<const char*>(m.records(h)), static_cast<int>(m.recordSize));
}

// One data row per case, named "<model> <what>", carrying the case's index.
template <class Case>
void AddCaseRows(const std::vector<Case>& cases, const char* Case::*what)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(QString("%1 %2").arg(QLatin1String(cases[i].model), QLatin1String(cases[i].*what))))
            << static_cast<int>(i);
}

// The case the current row of AddCaseRows stands for.
template <class Case>
const Case& CurrentCase(const std::vector<Case>& cases)
{
    QFETCH(int, index);
    return cases.at(static_cast<size_t>(index));
}
