#pragma once

#ifdef WRECKLANE_ANDROID_BRIDGE
#include "app/bridge/vexa_application_android_imp.h"
#else
#include "app/bridge/vexa_application_standalone_imp.h"
#endif

namespace app {

/// The bridge of this build: the one place that chooses the platform.
#ifdef WRECKLANE_ANDROID_BRIDGE
class VexaApplicationImp : public VexaApplicationAndroidImp {};
#else
class VexaApplicationImp : public VexaApplicationStandaloneImp {};
#endif

}  // namespace app
