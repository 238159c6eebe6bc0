/*
 * Hands the newest camera frame to waiting viewers as a shared copy. The reset and destroy calls
 * take no lock, so they belong before the threads start and after they end.
 */
#include "Camera/GlobalControlCamera.h"

void resetFrameBlock(global_control_camera &block)
{
    block.frame_buf = nullptr;
    block.frame_size = 0;
    block.client_number = 0;
    block.frame_sequence = 0;
    block.frame_copy.reset();
}

void destroyFrameBlock(global_control_camera &block)
{
    block.frame_buf = nullptr;
    block.frame_copy.reset();
}

void publishFrame(global_control_camera &block, const unsigned char *frame, size_t size, const timeval &timestamp)
{
    // The copy is made before the lock is taken: viewers wait only for the swap.
    auto copy = std::make_shared<const FrameBytes>(frame, frame + size);
    std::lock_guard<std::mutex> lock(block.frame_mutex);
    block.frame_copy = std::move(copy);
    // frame_buf only points into frame_copy and owns nothing, so both must change together.
    block.frame_buf = const_cast<unsigned char *>(block.frame_copy->data());
    block.frame_size = static_cast<int32_t>(size);
    block.frame_timestamp = timestamp;
    block.frame_sequence++;
    block.frame_update.notify_all();
}
