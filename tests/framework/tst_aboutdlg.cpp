// The About box: sized by its picture, not resizable, closed by Escape.
#include "AboutDlg.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Checks the About dialog's title, flags, hidden close button, fixed size and picture.
class TestAboutDlg : public QObject
{
    Q_OBJECT
private slots:
    void sizedByPicture_data();
    void sizedByPicture();
    void escapeCloses();
};

// An invalid QSize stands for no picture file at all.
void TestAboutDlg::sizedByPicture_data()
{
    QTest::addColumn<QSize>("picture"); // empty: no file
    QTest::newRow("400x300") << QSize(400, 300);
    QTest::newRow("wide") << QSize(620, 180);
    QTest::newRow("missing") << QSize();
}

void TestAboutDlg::sizedByPicture()
{
    QFETCH(QSize, picture);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("about.jpg"));
    // A JPG is written only for a valid size; otherwise the path names no file.
    if (picture.isValid()) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QVERIFY(image.save(path, "JPG"));
    }
    // The icon path names no existing file.
    CAboutDlg dialog(dir.filePath(QStringLiteral("icon.ico")), path, nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btn_close"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    // The close button exists with its text but is hidden.
    QVERIFY(close->isHidden());

    // Without a picture, the dialog's own size is used, and it must still be fixed, with minimum
    // and maximum equal.
    const QSize expected = picture.isValid() ? picture : dialog.size();
    if (picture.isValid())
        QCOMPARE(dialog.size(), picture);
    QCOMPARE(dialog.minimumSize(), expected);
    QCOMPARE(dialog.maximumSize(), expected);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("label_about"));
    QVERIFY(label);
    // The label takes the picture's size, or 0x0 when there is none.
    QCOMPARE(label->size(), picture.isValid() ? picture : QSize(0, 0));
    QCOMPARE(label->pixmap() && !label->pixmap()->isNull(), picture.isValid());
}

void TestAboutDlg::escapeCloses()
{
    CAboutDlg dialog(QString(), QString(), nullptr);
    // Escape after 100 ms should reject the dialog. If it does not, the 3000 ms timer ends exec
    // with 42, so the comparison fails instead of hanging.
    QTimer::singleShot(100, &dialog, [&dialog]() { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QTimer::singleShot(3000, &dialog, [&dialog]() { dialog.done(42); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
