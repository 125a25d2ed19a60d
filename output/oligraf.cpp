// Start of a graphic block of the output list and the block's text angle.
#include "output/oligraf.h"

#include <cmath>
#include <cstring>

#include "output/uoliplot.h"
#include "support/numtool.h"

namespace {

constexpr double TWO_PI = 2.0 * M_PI;

// Length of a caption: its bytes up to the terminator, the first line end
// or the end of its field.
int Caption_Length(const char* caption) {
    int n = 0;
    while (n < BLOCK_CAPTION_SIZE && caption[n] && caption[n] != '\n' && caption[n] != '\r') ++n;
    return n;
}

void Write_Caption_Group(const Block_Captions* captions, int group) {
    if (!captions) {
        Plot_Graphic_Printf(" 0 0 0\n");
        return;
    }
    const char(*c)[BLOCK_CAPTION_SIZE] = captions->captions + 3 * group;
    Plot_Graphic_Printf(" %d %d %d\n", c[0][0] ? 1 : 0, c[1][0] ? 1 : 0, c[2][0] ? 1 : 0);
    for (int i = 0; i < 3; ++i)
        if (c[i][0]) Plot_Graphic_Printf(" %.*s\n", Caption_Length(c[i]), c[i]);
}

// Reduces a by whole turns while it is above 2 pi.
double Reduce_Above_Two_Pi(double a) {
    if (!Num_Is_Finite(a)) return 0.0;
    if (a > 1e6) a = std::fmod(a, TWO_PI) + TWO_PI;
    while (a > TWO_PI) a -= TWO_PI;
    return a;
}

}  // namespace

int Plot_Begin_Oli_Graphic_XY(FILE* file, double x1, double y1, double x2, double y2,
                              double scale_x, double scale_y, double rotation,
                              const Block_Captions* captions) {
    Plot_State* s = Plot_Get_State();
    s->dimension_raised = 0;
    if (!Num_All_Finite({x1, y1, x2, y2, scale_x, scale_y, rotation})) {
        s->graphic_file = nullptr;
        return PLOT_ERR_VALUE;
    }
    s->graphic_file = file;
    s->scale_x = scale_x;
    s->scale_y = scale_y;
    s->scale_min = std::fmin(scale_x, scale_y);
    s->scale_max = std::fmax(scale_x, scale_y);
    s->text_unit = s->scale_max != 0.0 ? 0.3 / s->scale_max : 0.0;
    s->rotation = rotation;
    s->text_angle = 0.0;

    if (Num_Round(std::fabs(rotation), 3) != 0.0) {
        double xs[4] = {x1, x2, x2, x1};
        double ys[4] = {y1, y1, y2, y2};
        for (int i = 0; i < 4; ++i) Plot_Rotate_Point(xs[i], ys[i], rotation, &xs[i], &ys[i]);
        double xmin = xs[Num_Extreme_Index(4, xs, 0)], xmax = xs[Num_Extreme_Index(4, xs, 1)];
        double ymin = ys[Num_Extreme_Index(4, ys, 0)], ymax = ys[Num_Extreme_Index(4, ys, 1)];
        bool x_right = x2 > x1, y_up = y2 > y1;
        x1 = x_right ? xmin : xmax;
        x2 = x_right ? xmax : xmin;
        y1 = y_up ? ymin : ymax;
        y2 = y_up ? ymax : ymin;
    }
    s->flip_sum = y1 + y2;
    bool x_right = x2 > x1, y_up = y2 > y1;
    s->x_direction = x_right ? 1 : 3;
    s->flip_mode = y_up ? 0 : 2;
    s->y_down = y_up ? 0 : 1;
    s->axis_sign = x_right == y_up ? 1.0 : -1.0;

    Plot_Graphic_Printf("#SHOWGRAFIC\n");
    Write_Caption_Group(captions, 0);
    Write_Caption_Group(captions, 1);
    Plot_Graphic_Printf("%d\n", -1);
    Plot_Graphic_Printf("%lf %lf %lf %lf\n", Plot_Print_Value(x1 * scale_x, 6), Plot_Print_Value(x2 * scale_x, 6),
                        Plot_Print_Value(y1 * scale_y, 6), Plot_Print_Value(y2 * scale_y, 6));
    return PLOT_OK;
}

int Plot_Begin_Oli_Graphic(FILE* file, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const Block_Captions* captions) {
    return Plot_Begin_Oli_Graphic_XY(file, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Plot_Set_Text_Angle(double a) {
    Plot_State* s = Plot_Get_State();
    s->text_angle = Reduce_Above_Two_Pi(a * s->axis_sign);
}

double Plot_Get_Text_Angle() { return Plot_Get_State()->text_angle; }
