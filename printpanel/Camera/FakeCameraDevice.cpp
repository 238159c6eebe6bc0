/*
 * Imitates a V4L2 streaming camera in memory, so capture code can run without hardware. The read
 * end of a pipe serves as the device descriptor. After stream-on a producer thread copies the
 * given JPEG frames, at a fixed rate, into buffers the caller has queued, lists them as done and
 * writes one byte to the pipe per frame; a dequeue takes both away again. One mutex guards the
 * state shared by the caller, the producer and the test's controls. Those controls inject errors
 * or change behaviour, and the getters report what the capture asked for and received.
 */
#include "Camera/FakeCameraDevice.h"

#include "platform/process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <linux/videodev2.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

// Buffer lengths are multiples of this, as offsets for a real mmap must be.
constexpr size_t kPage = 4096;
// What the fake sensor really gives, whatever is asked: drivers adjust.
constexpr uint32_t kSensorWidth = 640;
constexpr uint32_t kSensorHeight = 480;
constexpr unsigned int kDefaultGrantLimit = 32;
constexpr int kFfmpegTimeoutMs = 60000;

// The default stamp source; it ignores the frame number it is given.
timeval monotonicNow(uint64_t)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return timeval{now.tv_sec, static_cast<suseconds_t>(now.tv_nsec / 1000)};
}

}  // namespace

FakeCameraDevice::FakeCameraDevice(std::vector<JpegFrame> frames, int framesPerSecond)
    : m_frames(std::move(frames)),
      m_periodUs(1000000 / std::max(1, framesPerSecond)),
      m_capabilities(V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS),
      m_stamp(monotonicNow)
{
    // Starts at 1 so that an empty frame list still gives a buffer of one page, not of length
    // zero.
    size_t largest = 1;
    for (const JpegFrame &frame : m_frames)
        largest = std::max(largest, frame.size());
    // Rounds up to whole pages: 5000 bytes become (5000 + 4095) / 4096 = 2 pages, 8192 bytes.
    m_bufferLength = (largest + kPage - 1) / kPage * kPage;
}

FakeCameraDevice::~FakeCameraDevice()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The producer writes to both the pipe and the buffers, so it must end before either goes
    // away.
    stopProducer(lock);
    for (int &fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    releaseBuffers();
}

// Lets a failing call set errno and return -1 in one statement.
int FakeCameraDevice::fail(int err)
{
    errno = err;
    return -1;
}

int FakeCameraDevice::openDevice(const std::string &path, int flags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_openError != 0)
        return fail(m_openError);
    // One opener at a time; a second gets EBUSY until the first closes.
    if (m_pipe[0] >= 0)
        return fail(EBUSY);
    // Non-blocking, so draining an empty pipe ends with an error instead of hanging, and the
    // producer cannot block on a full one while it holds the mutex.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    m_path = path;
    return m_pipe[0];
}

int FakeCameraDevice::closeDevice(int fd)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (fd < 0 || fd != m_pipe[0])
        return fail(EBADF);
    // Must come before the pipe is closed: a running producer could otherwise write to a
    // descriptor number that has since been reused.
    stopProducer(lock);
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
    m_pipe[0] = m_pipe[1] = -1;
    m_streaming = false;
    m_done.clear();
    // The buffers and their mapped marks outlive the descriptor, as mappings do with a real
    // driver, so the caller can still unmap after closing.
    for (Buffer &buffer : m_buffers)
        buffer.queued = false;
    return 0;
}

int FakeCameraDevice::ioctlDevice(int fd, unsigned long request, void *arg)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The check for negative values matters: while closed, m_pipe[0] is -1 and would match an fd
    // of -1.
    if (fd < 0 || fd != m_pipe[0])
        return fail(EBADF);
    // Counts the failing calls too; requestCount reports this number.
    const int calls = m_calls[request]++;
    auto failure = m_failures.find(request);
    // With a skip of 2 the first two calls of this request pass and the third and later ones fail.
    // Calls made before the fault was set count towards the skip as well.
    if (failure != m_failures.end() && calls >= failure->second.second)
        return fail(failure->second.first);
    // Handled here and not in handle(), because ending the producer needs the lock object in order
    // to release it.
    if (request == VIDIOC_STREAMOFF) {
        stopProducer(lock);
        m_streaming = false;
        m_done.clear();
        char drain[64];
        // Removes the bytes of frames that were never dequeued; otherwise the next stream would
        // look readable with nothing done.
        while (::read(m_pipe[0], drain, sizeof drain) > 0) {
        }
        // As with V4L2, stopping takes every buffer back from the driver, so the caller must queue
        // them again before the next start.
        for (Buffer &buffer : m_buffers)
            buffer.queued = false;
        return 0;
    }
    return handle(request, arg);
}

// Runs with m_mutex held by ioctlDevice and answers in the caller's record, as the kernel would.
int FakeCameraDevice::handle(unsigned long request, void *arg)
{
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto *cap = static_cast<v4l2_capability *>(arg);
        std::memset(cap, 0, sizeof *cap);
        std::strncpy(reinterpret_cast<char *>(cap->driver), "fakecam", sizeof cap->driver - 1);
        std::strncpy(reinterpret_cast<char *>(cap->card), "Fake MJPEG camera", sizeof cap->card - 1);
        cap->capabilities = m_capabilities;
        cap->device_caps = m_capabilities & ~V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_S_FMT: {
        auto *format = static_cast<v4l2_format *>(arg);
        if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        // Keeps the caller's wishes for the asked... getters before the record is overwritten with
        // what is granted.
        m_width = format->fmt.pix.width;
        m_height = format->fmt.pix.height;
        m_pixelFormat = format->fmt.pix.pixelformat;
        m_field = format->fmt.pix.field;
        format->fmt.pix.width = kSensorWidth;
        format->fmt.pix.height = kSensorHeight;
        format->fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
        format->fmt.pix.field = V4L2_FIELD_NONE;
        format->fmt.pix.sizeimage = static_cast<uint32_t>(m_bufferLength);
        return 0;
    }
    case VIDIOC_G_FMT: {
        auto *format = static_cast<v4l2_format *>(arg);
        format->fmt.pix.width = kSensorWidth;
        format->fmt.pix.height = kSensorHeight;
        format->fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
        format->fmt.pix.sizeimage = static_cast<uint32_t>(m_bufferLength);
        return 0;
    }
    case VIDIOC_S_PARM:
    case VIDIOC_G_PARM: {
        auto *parameter = static_cast<v4l2_streamparm *>(arg);
        // 10/1 is kept as 10 frames per second; a zero numerator is skipped, as it would divide by
        // zero. The wish is only recorded and the pace stays the same.
        if (request == VIDIOC_S_PARM && parameter->parm.capture.timeperframe.numerator != 0)
            m_fps = parameter->parm.capture.timeperframe.denominator / parameter->parm.capture.timeperframe.numerator;
        parameter->parm.capture.timeperframe.numerator = 1;
        // Reports the real pace: a period of 100000 us reads as 1/10 s per frame.
        parameter->parm.capture.timeperframe.denominator = static_cast<uint32_t>(1000000 / m_periodUs);
        return 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto *description = static_cast<v4l2_fmtdesc *>(arg);
        static const std::pair<uint32_t, const char *> formats[] = {{V4L2_PIX_FMT_MJPEG, "Motion-JPEG"},
                                                                    {V4L2_PIX_FMT_YUYV, "YUYV 4:2:2"}};
        // EINVAL past the last entry is how a V4L2 enumeration ends.
        if (description->index >= std::size(formats))
            return fail(EINVAL);
        description->pixelformat = formats[description->index].first;
        std::strncpy(reinterpret_cast<char *>(description->description), formats[description->index].second,
                     sizeof description->description - 1);
        return 0;
    }
    case VIDIOC_REQBUFS: {
        auto *requestBuffers = static_cast<v4l2_requestbuffers *>(arg);
        if (requestBuffers->memory != V4L2_MEMORY_MMAP || requestBuffers->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        // The old memory is about to be freed, so it must be neither streamed into nor mapped by
        // the caller.
        if (m_streaming || std::any_of(m_buffers.begin(), m_buffers.end(), [](const Buffer &b) { return b.mapped; }))
            return fail(EBUSY);
        // A request for 0 buffers thus frees them all, unless a fixed grant is set.
        releaseBuffers();
        if (m_grant >= 0)
            requestBuffers->count = static_cast<uint32_t>(m_grant);  // the driver's own minimum or maximum
        else
            requestBuffers->count = std::min(requestBuffers->count, kDefaultGrantLimit);
        m_buffers.resize(requestBuffers->count);
        for (Buffer &buffer : m_buffers) {
            // The device owns this memory; mapBuffer later hands out the same address.
            void *memory = ::mmap(nullptr, m_bufferLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED)
                return -1;
            buffer.memory = static_cast<unsigned char *>(memory);
            buffer.length = m_bufferLength;
        }
        return 0;
    }
    case VIDIOC_QUERYBUF:
    case VIDIOC_QBUF:
    case VIDIOC_DQBUF: {
        auto *buffer = static_cast<v4l2_buffer *>(arg);
        if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP)
            return fail(EINVAL);
        if (request == VIDIOC_DQBUF) {
            if (!m_streaming)
                return fail(EINVAL);
            // Nothing filled yet: the answer a non-blocking driver gives.
            if (m_done.empty())
                return fail(EAGAIN);
            // Takes one byte for one frame, which keeps the pipe's readiness in step with m_done.
            char token;
            (void)!::read(m_pipe[0], &token, 1);
            const unsigned int index = m_done.front();
            m_done.pop_front();
            const Buffer &done = m_buffers[index];
            buffer->index = index;
            buffer->bytesused = done.bytesused;
            buffer->timestamp = done.timestamp;
            buffer->sequence = done.sequence;
            buffer->length = static_cast<uint32_t>(done.length);
            // The offset encodes the index: buffer 2 with a length of 8192 gives 16384, which
            // mapBuffer divides back.
            buffer->m.offset = static_cast<uint32_t>(index * m_bufferLength);
            buffer->flags = V4L2_BUF_FLAG_MAPPED | V4L2_BUF_FLAG_DONE;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            // The times are indexed by sequence number; frames that were delivered but never
            // dequeued leave 0.0 in their place.
            if (m_dequeueTimes.size() <= done.sequence)
                m_dequeueTimes.resize(done.sequence + 1, 0.0);
            m_dequeueTimes[done.sequence] = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
            return 0;
        }
        if (buffer->index >= m_buffers.size())
            return fail(EINVAL);
        Buffer &entry = m_buffers[buffer->index];
        if (request == VIDIOC_QUERYBUF) {
            buffer->length = static_cast<uint32_t>(entry.length);
            buffer->m.offset = static_cast<uint32_t>(buffer->index * m_bufferLength);
            return 0;
        }
        // A buffer belongs to the device while it is queued or filled and waiting, so queueing it
        // again is refused.
        const bool held = entry.queued ||
                          std::find(m_done.begin(), m_done.end(), buffer->index) != m_done.end();
        if (held)
            return fail(EINVAL);
        entry.queued = true;
        m_wake.notify_all();
        return 0;
    }
    case VIDIOC_STREAMON:
        if (m_buffers.empty())
            return fail(EINVAL);
        // A second stream-on succeeds without starting another producer.
        if (!m_streaming) {
            m_streaming = true;
            m_stopProducer = false;
            m_producer = std::thread(&FakeCameraDevice::produce, this);
        }
        return 0;
    default:
        return fail(ENOTTY);
    }
}

// Body of the producer thread. It holds the mutex except while waiting, so a frame's data, its
// place in m_done and its byte change together for everyone else who locks.
void FakeCameraDevice::produce()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto next = std::chrono::steady_clock::now();
    while (!m_stopProducer) {
        // Steps from the planned time and not from now, so the time spent copying does not slow
        // the rate.
        next += std::chrono::microseconds(m_periodUs);
        // Only the stop flag ends the wait early; otherwise it lasts until the frame is due.
        m_wake.wait_until(lock, next, [this] { return m_stopProducer; });
        if (m_stopProducer)
            break;
        // With a 100 ms period, a wake-up more than 100 ms late restarts the schedule from the
        // current time.
        if (std::chrono::steady_clock::now() > next + std::chrono::microseconds(m_periodUs))
            next = std::chrono::steady_clock::now();  // fell behind: no burst of catch-up frames
        // The thread keeps its pace, but neither the frame count nor the sequence advances.
        if (!m_delivering || m_frames.empty())
            continue;
        // Takes the queued buffer with the lowest index, not the one queued first.
        auto queued = std::find_if(m_buffers.begin(), m_buffers.end(), [](const Buffer &b) { return b.queued; });
        if (queued == m_buffers.end())
            continue;  // no free buffer: the frame is dropped, as a camera does
        // Goes round the list: with 3 frames, delivery number 4 shows frame 1.
        const size_t frameIndex = m_delivered % m_frames.size();
        const JpegFrame &frame = m_frames[frameIndex];
        const size_t size = std::min(frame.size(), queued->length);
        std::memcpy(queued->memory, frame.data(), size);
        queued->bytesused = static_cast<uint32_t>(size);
        queued->timestamp = m_stamp(m_delivered);
        // Numbers deliveries only, so a dropped frame leaves no gap. Stopping and restarting the
        // stream does not reset it.
        queued->sequence = static_cast<uint32_t>(m_delivered);
        queued->queued = false;
        // The distance from the first element is the buffer's index.
        m_done.push_back(static_cast<unsigned int>(queued - m_buffers.begin()));
        m_deliveredIndices.push_back(frameIndex);
        ++m_delivered;
        const char token = 1;
        (void)!::write(m_pipe[1], &token, 1);
    }
}

// Ends the producer if one was started, and returns with the lock held again. The mutex must be
// released for the join, because the producer needs it to leave its wait; other calls may
// therefore change state meanwhile.
void FakeCameraDevice::stopProducer(std::unique_lock<std::mutex> &lock)
{
    if (!m_producer.joinable())
        return;
    m_stopProducer = true;
    m_wake.notify_all();
    lock.unlock();
    m_producer.join();
    lock.lock();
}

// The producer must have stopped, since it copies into this memory.
void FakeCameraDevice::releaseBuffers()
{
    for (Buffer &buffer : m_buffers) {
        if (buffer.memory != nullptr)
            ::munmap(buffer.memory, buffer.length);
    }
    m_buffers.clear();
}

void *FakeCameraDevice::mapBuffer(size_t length, int prot, int flags, int fd, off_t offset)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fd != m_pipe[0] || fd < 0) {
        errno = EBADF;
        return MAP_FAILED;
    }
    // Turns the offset from VIDIOC_QUERYBUF back into an index: 16384 / 8192 = 2. An offset off a
    // buffer's start, a wrong length or the index chosen by failMapping gives EINVAL.
    const size_t index = static_cast<size_t>(offset) / m_bufferLength;
    if (static_cast<size_t>(offset) % m_bufferLength != 0 || index >= m_buffers.size() ||
        length != m_buffers[index].length || static_cast<int>(index) == m_failMapIndex) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    m_buffers[index].mapped = true;
    // This is the memory the producer fills, so frames appear there without another call; prot and
    // flags have no effect.
    return m_buffers[index].memory;
}

// Only clears the mark, which allows a new VIDIOC_REQBUFS; the memory stays until releaseBuffers.
int FakeCameraDevice::unmapBuffer(void *start, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Buffer &buffer : m_buffers) {
        if (buffer.memory == start && buffer.length == length && buffer.mapped) {
            buffer.mapped = false;
            return 0;
        }
    }
    return fail(EINVAL);
}

int FakeCameraDevice::waitReadable(int fd, int timeoutMs)
{
    {
        // Released before the wait: the producer needs the mutex to fill a buffer, so holding it
        // would keep the pipe from becoming readable.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waitError != 0)
            return fail(m_waitError);
    }
    // The pipe carries one byte per filled buffer, so it is readable exactly
    // when a dequeue would succeed, as a driver's descriptor is.
    return waitForReadable(fd, timeoutMs);
}

// Replaces an earlier fault for the same request and lasts until clearFaults.
void FakeCameraDevice::failRequest(unsigned long request, int err, int skip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures[request] = {err, skip};
}

// Removes the injected errors only; call counts, granted buffers, capabilities and the delivering
// switch stay as they are.
void FakeCameraDevice::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.clear();
    m_openError = 0;
    m_waitError = 0;
    m_failMapIndex = -1;
}

void FakeCameraDevice::failOpen(int err)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openError = err;
}

void FakeCameraDevice::failMapping(unsigned int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failMapIndex = static_cast<int>(index);
}

// Checked when a wait begins, so one already under way is not cut short.
void FakeCameraDevice::failWait(int err)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waitError = err;
}

// Takes effect at the next VIDIOC_REQBUFS and overrides the count asked for there, upwards or
// downwards.
void FakeCameraDevice::setGrantedBuffers(unsigned int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_grant = static_cast<int>(count);
}

void FakeCameraDevice::setCapabilities(uint32_t capabilities)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_capabilities = capabilities;
}

// Switching off simulates a camera that streams but sends no frames, so waits run into their
// timeouts.
void FakeCameraDevice::setDelivering(bool delivering)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delivering = delivering;
}

// The function runs on the producer thread with m_mutex held, so calling back into this device
// from it would deadlock.
void FakeCameraDevice::setTimestamps(std::function<timeval(uint64_t)> stamp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stamp = std::move(stamp);
}

std::string FakeCameraDevice::openedPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

bool FakeCameraDevice::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pipe[0] >= 0;
}

bool FakeCameraDevice::isStreaming() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_streaming;
}

unsigned int FakeCameraDevice::mappedBuffers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<unsigned int>(std::count_if(m_buffers.begin(), m_buffers.end(), [](const Buffer &b) { return b.mapped; }));
}

// The count after the last successful VIDIOC_REQBUFS, which may differ from the count asked for.
unsigned int FakeCameraDevice::grantedBuffers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<unsigned int>(m_buffers.size());
}

// Includes calls that were made to fail, but not those with a wrong descriptor.
int FakeCameraDevice::requestCount(unsigned long request) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_calls.find(request);
    return found == m_calls.end() ? 0 : found->second;
}

uint32_t FakeCameraDevice::askedWidth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_width;
}

uint32_t FakeCameraDevice::askedHeight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_height;
}

uint32_t FakeCameraDevice::askedPixelFormat() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pixelFormat;
}

uint32_t FakeCameraDevice::askedField() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_field;
}

// Gives whole frames per second, as computed in VIDIOC_S_PARM, not a duration.
uint32_t FakeCameraDevice::askedFrameInterval() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fps;
}

uint64_t FakeCameraDevice::framesDelivered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delivered;
}

// Monotonic seconds, with a frame's sequence number as the index.
std::vector<double> FakeCameraDevice::dequeueTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dequeueTimes;
}

// Positions in the constructor's frame list, in order of delivery, which lets a test match
// received pictures to their sources.
std::vector<size_t> FakeCameraDevice::deliveredFrameIndices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deliveredIndices;
}

// Has ffmpeg draw its test pattern into numbered JPEG files and reads them back. The list is
// either complete or empty: a failed run or an unreadable file gives no frames at all.
std::vector<JpegFrame> makeTestJpegFrames(const std::string &dir, int count, int width, int height)
{
    const std::string pattern = dir + "/frame%03d.jpg";
    const std::string source = "testsrc=size=" + std::to_string(width) + "x" + std::to_string(height) + ":rate=10";
    tessaro::ProcessOptions options;
    options.captureOutput = true;
    const tessaro::ProcessResult result = tessaro::runProcess(
        {"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-frames:v", std::to_string(count),
         "-q:v", "5", pattern},
        kFfmpegTimeoutMs, options);
    std::vector<JpegFrame> frames;
    if (!result.ok())
        return frames;
    // ffmpeg numbers its image files from 1, so the first is frame001.jpg.
    for (int i = 1; i <= count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame%03d.jpg", i);
        std::ifstream in(dir + name, std::ios::binary);
        if (!in)
            return {};
        // Stream buffer iterators copy every byte; formatted reading would skip those that look
        // like white space.
        frames.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return frames;
}
