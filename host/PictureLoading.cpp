/*
 * Picks a worker thread for loading pictures ahead of need.
 */
#include "host/PictureLoading.h"

namespace host {

engine::PictureLoader::Mode pictureLoadingForThisBuild() { return engine::PictureLoader::Mode::WorkerThread; }

}  // namespace host
