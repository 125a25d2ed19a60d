// Small text elements of drawings: the label on a shoulder with a leader to
// the point it describes (plain, or with its own text height and a marker
// triangle), bold text by overprinting, and the dimension of a segment on a
// parallel line beside it. Text heights are paper centimetres.
#pragma once

// Leader from (x1, y1) to the knee (x2, y2) or to the far end of the
// shoulder, whichever is nearer; the text (printf rules, at most 255
// characters, trailing blanks dropped) on the shoulder.
void Plot_Leader_Label(double x1, double y1, double x2, double y2, double h, const char* format,
                       ...) __attribute__((format(printf, 6, 7)));
// The same with text height h, the text always at the knee, and a marker
// triangle after it unless marker_off is not 0.
void Plot_Leader_Label_Marker(double x1, double y1, double x2, double y2, int marker_off,
                              double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
// The text four times, shifted by 0.01 cm in x and y.
void Plot_Bold_Text(double x, double y, const char* text);
// Plot_Dimension_Mm of P1-P2 moved by offset to the left of the direction
// P1 -> P2 (size value, position request mode); its result.
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double value, int mode);
