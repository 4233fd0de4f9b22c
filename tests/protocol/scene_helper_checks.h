// Checks shared by the models whose preset is four scenes, each opening with a
// MIDI channel and a 51-byte name that only scene 0's name ends in.
#pragma once

#include "image_helper_checks.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstring>
#include <initializer_list>

namespace scenechecks {

using imagechecks::FieldRef;

// Writes one record's default values into an expected image: field f at
// offset + stride * f (stride 1 for a record stored whole, the control count
// for a record stored field by field across its controls).
inline void PutFields(QByteArray& img, int offset, int stride, std::initializer_list<int> values)
{
    for (int value : values) {
        img[offset] = static_cast<char>(value);
        offset += stride;
    }
}

// A scene's default header in an expected image: MIDI channel 9, then the
// name "SCENE<n>" with n counted from 1.
inline void PutDefaultSceneHeader(QByteArray& img, int sceneOffset, int scene)
{
    img[sceneOffset] = 9;
    const QByteArray name = "SCENE" + QByteArray::number(scene + 1);
    img.replace(sceneOffset + 1, name.size(), name);
}

// A default mod trigger record (note m + 1 on channel 16, white) in an expected image.
inline void PutDefaultModTrigger(QByteArray& img, int offset, int m)
{
    PutFields(img, offset, 1, {2, 0, m + 1, 127, 0, 16, 127, 127, 127});
}

// Rows for each scene's name line and the blank line closing its block.
inline void AddSceneNameRows(int linesPerScene)
{
    for (int s = 0; s < 4; ++s) {
        QTest::addRow("blank after scene %d", s) << linesPerScene * (s + 1) - 1 << "";
        QTest::addRow("scene %d name", s) << linesPerScene * s << QStringLiteral("Scene Name:SCENE%1").arg(s + 1);
    }
}

// The shared instance is one object; Reset leaves the name bytes behind
// "SCENE3" so the image differs, and RestoreInitialState brings back every
// byte of `defaults`. `field` is any byte the test may change freely.
template <class Helper>
void CheckSingleton(FieldRef field, int length, const QByteArray& defaults)
{
    Helper& a = Helper::GetInstance();
    QCOMPARE(&a, &Helper::GetInstance());
    field(a) = 99;
    QCOMPARE(field(Helper::GetInstance()), static_cast<unsigned char>(99));
    std::memset(a.m_scene[2].global.SceneName, 'q', 50);
    a.Reset();
    QVERIFY(imagechecks::Image(a, length) != defaults);
    a.RestoreInitialState();
    QCOMPARE(imagechecks::Image(Helper::GetInstance(), length), defaults);
}

// Parse ends scene 0's name at its last byte and leaves the other scenes'
// last name bytes as they were.
template <class Helper>
void CheckParseTerminatesSceneZeroNameOnly(Helper& h, int length)
{
    for (int s = 0; s < 4; ++s)
        h.m_scene[s].global.SceneName[50] = 'Z';
    const QByteArray img(length, 'N');
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), length), 0);
    QCOMPARE(h.m_scene[0].global.SceneName[50], '\0');
    for (int s = 1; s < 4; ++s)
        QCOMPARE(h.m_scene[s].global.SceneName[50], 'Z');
    QCOMPARE(h.GetPresetName(), QString(50, QLatin1Char('N')));
}

// All 51 bytes of scene 0's name set to `field` give `name`, both as the
// preset name and on the dump's first line; the channel byte right behind
// the field must not leak into it.
template <class Helper>
void CheckSceneZeroName(Helper& h, const QByteArray& field, const QString& name)
{
    QCOMPARE(field.size(), 51);
    std::memcpy(h.m_scene[0].global.SceneName, field.constData(), 51);
    h.m_scene[0].global.MidiChannel = 'R';
    QCOMPARE(h.GetPresetName(), name);
    QCOMPARE(imagechecks::DumpLines(h).at(0), QStringLiteral("Scene Name:") + name);
}

// An all-0xFF image with every scene name filled gives the longest dump: it
// must fit the file buffer and follow the capacity rules, as the default does.
template <class Helper>
void CheckWorstCaseDump(int length)
{
    Helper h;
    const QByteArray img(length, '\xFF');
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), length), 0);
    for (auto& sc : h.m_scene)
        std::memset(sc.global.SceneName, 0xFF, sizeof sc.global.SceneName);
    const QByteArray worst = imagechecks::Dump(h);
    QVERIFY(!worst.isEmpty());
    QVERIFY(worst.size() < 102400);
    imagechecks::CheckDumpCapacity(h);
    if (QTest::currentTestFailed())
        return;
    Helper fresh;
    imagechecks::CheckDumpCapacity(fresh);
}

} // namespace scenechecks
