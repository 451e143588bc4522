#include "ui/mission/UIBtnMenu.h"
