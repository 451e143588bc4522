#include "ui/mission/UIResourceNoctrine.h"
