#include "shell/PackageCanvasControl.h"

#include "shell/AudioManager.h"

REGISTER_COMPONENT(PackageCanvasControl);

void PackageCanvasControl::openPackage() {
    // Two fingers on the bag's button in one frame open it once.
    if (node.childCount() > 0) return;
    spawn(gameObject_Package, &node);
    playEffect("OpenPack");
}
