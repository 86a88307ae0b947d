/*
 * Looks up the tutorial step by id before the common dialog init runs.
 */
#include "Dialog/Tutorial/TutorialBaseDialog.h"

#include "App/GameManager.h"

bool TutorialBaseDialog::initWithTutorialId(int tutorialId)
{
    _tutorialMast = GameManager::getInstance()->getTutorialMast(tutorialId);
    return BaseDialog::init();
}
