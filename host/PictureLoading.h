#pragma once
// How this build's hosts load pictures ahead of need (engine/PictureLoader.h): the desktop on
// a worker thread; the browser, which has no threads, one picture a frame on the main thread
// (host/web/PictureLoading.cpp).

#include "engine/PictureLoader.h"

namespace host {

engine::PictureLoader::Mode pictureLoadingForThisBuild();

}  // namespace host
