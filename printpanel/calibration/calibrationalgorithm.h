#pragma once
// The nine-point levelling mesh: eight triangles through the bed centre, built from
// the stored heights, giving each G1 move of a print an explicit Z that follows the
// bed, faded out over the first low layers.
#include <optional>
#include <string>

struct calibration_point {
    float x;
    float y;
    float z;
};

// The plane a*x + b*y + c*z + d = 0.
struct plane_vector {
    float a;
    float b;
    float c;
    float d;
};

class CalibrationAlgorithm {
public:
    static constexpr int kPointCount = 9;
    static constexpr int kPlaneCount = 8;
    static constexpr int kDefaultLayerLimit = 10;

    CalibrationAlgorithm() = default;

    // Builds the map for one print from the stored heights.
    void initCalibrationAlgorithm();
    void initCalibrationArguement(int layerLimit);
    // Rewrites one move line; lines that are not G1, or come after the fade, pass unchanged.
    void getCalibrationPoint(const std::string &input, std::string &output);
    // The map's height at (x, y).
    void getValueOfZAxisAfterCalibration(float x, float y, float &z) const;
    // The smallest stored height (the Z reference after homing).
    float getMaximumDeviation();

    void initNinePointValue();
    // Copies the nine heights into list and sorts its first n entries ascending.
    void bubbleSort(float *list, int n) const;
    void changeNinePointValue();
    static void createPlane(const calibration_point &a, const calibration_point &b, const calibration_point &c,
                            plane_vector &plane);
    void initPlaneVector();
    // The text between the first `start` and the next `end` after it (or the end of source).
    static std::optional<std::string> pickStr(const std::string &source, const std::string &start,
                                              const std::string &end);

    const calibration_point &point(int index) const { return m_points[index]; }
    const plane_vector &plane(int index) const { return m_planes[index]; }

private:
    int m_layerLimit = kDefaultLayerLimit;
    int m_layerCount = 0;
    float m_lastZ = 0.0f;
    float m_minHeight = 0.0f;
    plane_vector m_planes[kPlaneCount] = {};
    calibration_point m_points[kPointCount] = {};
};
