/*
 * Builds a fixed-size About dialog whose only visible content is a picture: the form's close
 * button is hidden and the dialog is pinned to the picture's size.
 */
#include "AboutDlg.h"

#include "ui_AboutDlg.h"

#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

CAboutDlg::CAboutDlg(QString iconPath, QString aboutImagePath, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CAboutDlg)
    , m_labelImage(nullptr)
{
    ui->setupUi(this);
    // Clearing the context-help hint removes the question-mark button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(iconPath));
    setWindowTitle(QStringLiteral("About"));
    ui->btn_close->setText(QStringLiteral("Close"));
    // The picture is the whole box; Escape or the window's close control end it.
    ui->btn_close->hide();
    connect(ui->btn_close, &QPushButton::pressed, this, &CAboutDlg::OnClickBtn_Close);

    m_labelImage = new QLabel(this);
    m_labelImage->setObjectName(QStringLiteral("label_about"));
    QPixmap picture(aboutImagePath);
    qDebug() << "about picture" << aboutImagePath << picture.size();
    // When the picture fails to load, the label gets no pixmap and the sizing below uses the null
    // pixmap's empty size.
    if (!picture.isNull()) {
        m_labelImage->setPixmap(picture);
        m_labelImage->setStyleSheet(QStringLiteral(
            "background-repeat: no-repeat;background-position: center;background-attachment: fixed;"));
        // Lowering the label puts it beneath the widgets from the form.
        m_labelImage->lower();
    }
    m_labelImage->setFixedSize(picture.size());
    resize(picture.size());
    // Equal minimum and maximum sizes make the dialog non-resizable.
    setMinimumSize(size());
    setMaximumSize(size());
}

CAboutDlg::~CAboutDlg()
{
    // Only the form object is deleted by hand; the label is a child of the dialog and goes with
    // it.
    delete ui;
}

void CAboutDlg::OnClickBtn_Close()
{
    close();
}
