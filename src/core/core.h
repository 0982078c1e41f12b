#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/child.h"

/// The framework: tables, texts, sound by key, the interface kit and small utilities.
namespace core {

using namespace engine;

/// Lets templates name this folder's components.
void RegisterComponents();

}  // namespace core
