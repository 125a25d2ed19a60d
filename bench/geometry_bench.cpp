// Figures for the geometry library on large outlines: point in polygon and
// outline intersections should cost the same time per vertex at 10^3, 10^4
// and 10^5 vertices (linear behaviour), also when the crossings outnumber
// the vertices and the result arrays have to grow.
#include "bench/bench_report.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "support/geometry/geo_inside.h"
#include "support/geometry/geo_intersect.h"
#include "support/urto.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Outline {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
};

// A closed wavy ring of n vertices around the origin (radius 900 to 1100).
Outline Ring(int n) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        double r = 1000 + 100 * std::sin(37 * a) + ((i % 2) ? 3 : -3);
        o.x.push_back(r * std::cos(a));
        o.y.push_back(r * std::sin(a));
    }
    return o;
}

// An open zigzag of n vertices between y = -1 and y = 1 along x.
Outline Zigzag(int n) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        o.x.push_back(i + 0.25);
        o.y.push_back((i % 2) ? 1 : -1);
    }
    return o;
}

double Seconds_Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Row(const char* what, int n, int calls, double seconds, long found) {
    char label[96];
    std::snprintf(label, sizeof label, "%-42s n=%7d (%ld found)", what, n, found);
    Bench_Figure(label, seconds * 1e9 / ((double)n * calls), "ns/vertex", 0, BENCH_NO_GOAL);
}

}  // namespace

int Run(int, char**) {
    std::printf("Geometry on large outlines; ns/vertex should stay flat as n grows.\n\n");
    for (int n : {1000, 10000, 100000}) {
        const Outline ring = Ring(n);
        const Outline zig = Zigzag(n);

        // Point in polygon: points inside, outside and near the boundary.
        const int points = 200;
        long inside = 0;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < points; ++i) {
            double a = 0.1 + i * 0.031, r = 400 + 4 * i;
            inside += Geo_Point_In_Polygon(n, ring.x.data(), ring.y.data(), r * std::cos(a),
                                           r * std::sin(a)) != 0;
        }
        Row("point in polygon", n, points, Seconds_Since(t0), inside);

        // A line and a segment across the ring.
        double* xs = nullptr;
        double* ys = nullptr;
        const int lines = 50;
        long found = 0;
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i) {
            const double lx[] = {-2000, 2000}, ly[] = {-300.0 + 11 * i, 310.0 - 7 * i};
            found += Geo_Intersect_Line_Polygon(n, ring.x.data(), ring.y.data(), 1, lx, ly, &xs, &ys);
        }
        Row("line against outline", n, lines, Seconds_Since(t0), found);

        found = 0;
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            found += Geo_Intersect_Segment_Polygon(n, ring.x.data(), ring.y.data(), 1, -2000,
                                                   -300.0 + 11 * i, 2000, 310.0 - 7 * i, &xs, &ys);
        Row("segment against outline", n, lines, Seconds_Since(t0), found);

        // A segment along the zigzag crosses every one of its edges.
        found = 0;
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            found += Geo_Intersect_Segment_Polygon(n, zig.x.data(), zig.y.data(), 0, -1,
                                                   0.001 * i, n + 1, -0.001 * i, &xs, &ys);
        Row("segment crossing every zigzag edge", n, lines, Seconds_Since(t0), found);

        // Small outlines against the large one: a square across the ring,
        // and a flat 5-vertex zigzag whose 4 edges cross every zigzag edge
        // (4 (n - 1) crossings: the result grows beyond na + nb).
        const double sx[] = {-1050, 1050, 1050, -1050}, sy[] = {-1050, -1050, 1050, 1050};
        found = 0;
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            found += Geo_Intersect_Polygons(4, sx, sy, 1, n, ring.x.data(), ring.y.data(), 1, &xs, &ys);
        Row("square against outline", n, lines, Seconds_Since(t0), found);

        const double fx[] = {-1, n + 1.0, -1, n + 1.0, -1}, fy[] = {-0.8, -0.4, 0, 0.4, 0.8};
        found = 0;
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            found += Geo_Intersect_Polygons(5, fx, fy, 0, n, zig.x.data(), zig.y.data(), 0, &xs, &ys);
        Row("flat zigzag against zigzag (growing)", n, lines, Seconds_Since(t0), found);

        Alloc_Free(&xs);
        Alloc_Free(&ys);
        std::printf("\n");
    }
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
