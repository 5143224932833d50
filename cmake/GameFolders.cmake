# The code folders bottom-up, each with the folders above the engine it may include (see
# docs/engine-layer.md). The game libraries link in this order, and the FolderLayers test
# checks every include against the same lists, so a new back-edge fails the build's tests.
set(OFFROAD_GAME_FOLDERS core uifx promo ads notify gameplay menu)
set(OFFROAD_CODE_FOLDERS engine ${OFFROAD_GAME_FOLDERS} content platform app)

set(OFFROAD_USES_engine "")
set(OFFROAD_USES_core engine)
set(OFFROAD_USES_uifx engine core)
set(OFFROAD_USES_promo engine core)
set(OFFROAD_USES_ads engine core)
set(OFFROAD_USES_notify engine core ads)
set(OFFROAD_USES_gameplay engine core uifx ads)
set(OFFROAD_USES_menu engine core uifx ads gameplay)
set(OFFROAD_USES_content engine ${OFFROAD_GAME_FOLDERS})
set(OFFROAD_USES_platform engine)
set(OFFROAD_USES_app engine ${OFFROAD_GAME_FOLDERS} content platform)
