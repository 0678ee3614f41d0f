#pragma once
// Which picture groups each screen keeps (the groups are the screens of the
// asset manifests, listed in the resources' index): its own pictures, those
// it shows later (the completion panel, the grown-ups' check), and those of a
// screen it opens without a fade, so that they load while it plays and the
// next screen's first frame has nothing left to load. (Behind a fade the
// renderer loads whatever the new screen names, borrowed pictures too.)

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

// The groups a screen keeps (none for a screen the table does not name).
const std::vector<const char*>& screenPictureGroups(const std::string& screenName);
void keepScreenPictures(engine::Scene& scene, const std::string& screenName);

}  // namespace app
