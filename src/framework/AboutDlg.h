// The About box: the model's About picture at its natural size, nothing else.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace Ui {
class CAboutDlg;
}

class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    CAboutDlg(QString iconPath, QString aboutImagePath, QWidget* parent);
    ~CAboutDlg() override;

private:
    void OnClickBtn_Close();

    Ui::CAboutDlg* ui;
    QLabel* m_labelImage;
};
