// The browser has no threads (a thread cannot even be started there): pictures wanted ahead
// of need load one a frame on the main thread.

#include "host/PictureLoading.h"

namespace host {

engine::PictureLoader::Mode pictureLoadingForThisBuild() { return engine::PictureLoader::Mode::InFrame; }

}  // namespace host
