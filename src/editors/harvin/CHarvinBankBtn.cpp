#include "editors/harvin/CHarvinBankBtn.h"

#include "editors/harvin/HarvinModel.h"

namespace {

QStringList ScenePictures()
{
    QStringList pictures;
    for (const char* colour : {"green", "red", "blue", "yellow"})
        pictures << QStringLiteral("%1/bank_%2.png").arg(QLatin1String(harvin::kImageFolder), QLatin1String(colour));
    return pictures;
}

} // namespace

CHarvinBankBtn::CHarvinBankBtn(QWidget* parent) : CStepButtonBase(ScenePictures(), parent)
{
    connect(this, &CStepButtonBase::_OnStepChanged, this, &CHarvinBankBtn::_OnBankStatusChange);
}

int CHarvinBankBtn::ResetInputStatus()
{
    Reset(true);
    return 0;
}
