#pragma once

#include "menus/screen.h"
