#pragma once
// The update-server client's names for the one request-record transfer class.
#include "cloudprinter/httpcore/NetworkManager.h"

namespace ztupserver {

using ProgressCallback = httpcore::ProgressCallback;
using RequestParam = httpcore::RequestParam;
using ResponseResult = httpcore::ResponseResult;
using NetworkManager = httpcore::NetworkManager;

}  // namespace ztupserver
