#pragma once
// The start-up window: program picture, version and a gauge that the start-up advances.
#include "core/FormBase.h"

class QProgressBar;
class TImage;
class TLabel;

class TFrmSplash : public TForm {
    Q_OBJECT
public:
    explicit TFrmSplash(QWidget* parent = nullptr);
    ~TFrmSplash() override;

    TImage* imgSplash = nullptr;
    QProgressBar* gueLogin = nullptr;
    TLabel* LblVersion = nullptr;
    TLabel* LblLegal = nullptr;

    // Adds Steps to the gauge of the splash window held in FrmSplash (not of any other instance);
    // nothing happens once start-up has cleared FrmSplash. The gauge holds at its maximum.
    static void StepProgress(int Steps);
};

// Set by the main routine during start-up; nullptr afterwards.
extern TFrmSplash* FrmSplash;
