#pragma once
// The MyMiniFactory library's names for the one request-record transfer class.
#include "cloudprinter/httpcore/NetworkManager.h"

namespace myminifactory {

using ProgressCallback = httpcore::ProgressCallback;
using RequestParam = httpcore::RequestParam;
using ResponseResult = httpcore::ResponseResult;
using NetworkManager = httpcore::NetworkManager;

}  // namespace myminifactory
