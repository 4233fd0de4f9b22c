// Checks shared by the models whose preset is four scenes, each opening with a
// MIDI channel and a 51-byte name that only scene 0's name ends in.
#pragma once

#include "image_helper_checks.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstring>

namespace scenechecks {

using imagechecks::FieldRef;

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
