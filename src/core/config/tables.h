#pragma once

// Every table but the texts. Their sources, with named columns, are in art/tables.
#include "core/config/global_template.h"
#include "core/config/progress_tables.h"
#include "core/config/sound_template.h"
#include "core/config/vehicle_tables.h"
#include "core/config/weapon_tables.h"
