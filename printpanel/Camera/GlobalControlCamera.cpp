#include "Camera/GlobalControlCamera.h"

void resetFrameBlock(global_control_camera &block)
{
    block.frame_buf = nullptr;
    block.frame_size = 0;
    block.client_number = 0;
    block.frame_sequence = 0;
    pthread_mutex_init(&block.client_mutex, nullptr);
    pthread_mutex_init(&block.frame_mutex, nullptr);
    pthread_cond_init(&block.frame_update, nullptr);
}

void destroyFrameBlock(global_control_camera &block)
{
    pthread_mutex_destroy(&block.frame_mutex);
    pthread_cond_destroy(&block.frame_update);
    pthread_mutex_destroy(&block.client_mutex);
}
