#pragma once
// The update-server client transfers through the one request-record class; these
// names make it its own without a second copy.
#include "cloudprinter/myminifactory/NetworkManager.h"

namespace ztupserver {

using ProgressCallback = myminifactory::ProgressCallback;
using RequestParam = myminifactory::RequestParam;
using ResponseResult = myminifactory::ResponseResult;
using NetworkManager = myminifactory::NetworkManager;

}  // namespace ztupserver
