#pragma once

#include "app/bridge/vexa_application_standalone_imp.h"

namespace app {

/// The bridge of this build: the one place that chooses the platform.
class VexaApplicationImp : public VexaApplicationStandaloneImp {};

}  // namespace app
