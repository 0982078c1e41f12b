# What a publisher sets for a build, for example: cmake -DWRECKLANE_CONFIG_URL=https://example.com/ build
# An empty address means that the game never asks that service.

set(WRECKLANE_PACKAGE "com.wrecklane.game" CACHE STRING "The app's identifier on its platform")
set(WRECKLANE_CONFIG_URL "" CACHE STRING "Base address of the remote parameter service")
set(WRECKLANE_COUNTRY_URL "" CACHE STRING "Address of the service that answers the caller's country")
set(WRECKLANE_PROMOTION_URL "" CACHE STRING "Base address of the cross-promotion service")
set(WRECKLANE_PROMOTION_KEY "0000000000000000000000000000000000000000" CACHE STRING "The game's key at that service")
set(WRECKLANE_INTERSTITIAL_ID "900000001" CACHE STRING "The advert network's id of the interstitial placements")
set(WRECKLANE_REWARDED_ID "900000002" CACHE STRING "The advert network's id of all other placements")
set(WRECKLANE_VERSION ${PROJECT_VERSION})

# Hands them to one source file as macros, so that changing one rebuilds nothing else.
function(wrecklane_settings source)
    foreach(name PACKAGE VERSION CONFIG_URL COUNTRY_URL PROMOTION_URL PROMOTION_KEY INTERSTITIAL_ID REWARDED_ID)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS WRECKLANE_${name}="${WRECKLANE_${name}}")
    endforeach()
endfunction()
