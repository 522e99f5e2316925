// The Demon King, the overpowered newcomer and the captor trio.
#include <QtMath>

#include "paint_kit.h"
#include "portraits.h"

namespace portraits {

namespace {

// Builds the left horn only; drawMao passes the same path through mirrored to get the right one.
// Both feet, (cx - 24, 34) and (cx - 13, 28), lie just inside the head, whose edge is near y 33
// and y 26 at those x positions, so the head painted later hides the straight closing side. Moving
// a foot upwards would expose it.
QPainterPath hornPath(qreal cx) {
    QPainterPath horn(QPointF(cx - 24, 34));
    horn.quadTo(cx - 34, 24, cx - 31, 11);
    horn.quadTo(cx - 22, 19, cx - 13, 28);
    horn.closeSubpath();
    return horn;
}

// The points are offsets from base, the middle of the bottom edge, with the tallest of three peaks
// 17 above it. Passing {0, 0} lets the caller place and tilt the crown with the painter's
// transform, turning it about the point where it rests on the head.
QPainterPath crownPath(QPointF base) {
    return polygonPath({base + QPointF(-11, 0), base + QPointF(-13, -14), base + QPointF(-6, -7),
                        base + QPointF(0, -17), base + QPointF(6, -7), base + QPointF(13, -14),
                        base + QPointF(11, 0)});
}

void drawSighPuff(QPainter& p, QPointF start) {
    // A snort of smoke instead of words: the king is fed up before anyone speaks.
    const QColor smoke(0xee, 0xe8, 0xf0);
    // The puffs grow as they drift up and to the right, and each overlaps the one before, so the
    // order from small to large puts the biggest cloud in front.
    fillEllipse(p, start, 4, 3.5, smoke, kLine * 0.7);
    fillEllipse(p, start + QPointF(7, -4), 5.5, 5, smoke, kLine * 0.7);
    fillEllipse(p, start + QPointF(16, -9), 7, 6.5, smoke, kLine * 0.7);
}

}  // namespace

// Paints from back to front: backdrop, collar, shoulders, fins, horns, head, crown, then the
// features of the face. Only cx and the lower end of the shoulders follow the given size; the
// other heights are fixed numbers, so a taller canvas stretches the body and leaves the head where
// it is. A width of 126 gives cx = 63.
void drawMao(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xff, 0xe3, 0xd6), QColor(0xff, 0xb8, 0xa8));
    const qreal cx = size.width() / 2;
    const QColor red(0xd9, 0x3a, 0x2e);
    const QColor redLight(0xff, 0x7d, 0x5e);

    // Vampire-style collar behind the head frames the face and says "ruler" at a glance.
    QPainterPath collar =
        polygonPath({{cx - 50, 54}, {cx - 22, 100}, {cx + 22, 100}, {cx + 50, 54}});
    fillOutlined(p, collar, vertical(54, 100, QColor(0x5a, 0x2d, 0x8c), QColor(0x3b, 0x1c, 0x63)));
    // The lining is the collar's shape drawn smaller, 8 units in at the upper corners and 4 up at
    // the bottom, so a purple rim stays visible around it. It has no outline of its own.
    QPainterPath lining = polygonPath({{cx - 42, 60}, {cx - 20, 96}, {cx + 20, 96}, {cx + 42, 60}});
    fillOutlined(p, lining, QColor(0xa8, 0x1c, 0x34), 0);
    fillOutlined(p, shouldersPath(cx, 92, 50, size.height(), 18),
                 vertical(92, 114, QColor(0x6e, 0x3a, 0xa8), QColor(0x48, 0x22, 0x78)));
    fillEllipse(p, QPointF(cx, 101), 5, 5,
                glossy({cx, 101}, 5, QColor(0xff, 0xf0, 0x90), QColor(0xe0, 0x9a, 0x10)));

    // Ear fins sit behind the head so the silhouette reads as dragon, not as a red ball.
    QPainterPath fin =
        polygonPath({{cx - 28, 46}, {cx - 46, 38}, {cx - 40, 52}, {cx - 48, 62}, {cx - 28, 62}});
    const QBrush finFill = vertical(38, 62, QColor(0xff, 0xd0, 0x60), QColor(0xf0, 0x8a, 0x20));
    fillOutlined(p, fin, finFill);
    fillOutlined(p, mirrored(fin, cx), finFill);
    fillOutlined(p, hornPath(cx),
                 vertical(10, 34, QColor(0xff, 0xfa, 0xe8), QColor(0xe8, 0xd2, 0x9c)));
    fillOutlined(p, mirrored(hornPath(cx), cx),
                 vertical(10, 34, QColor(0xff, 0xfa, 0xe8), QColor(0xe8, 0xd2, 0x9c)));

    // Skull and jaw are merged into one shape so that the outline runs around both; drawn as two
    // ellipses, they would show a seam across the face. The union spans y 24 to 87.
    QPainterPath head = ellipsePath({cx, 52}, 33, 28).united(ellipsePath({cx, 70}, 27, 17));
    fillOutlined(p, head, glossy({cx, 56}, 40, redLight, red));
    p.save();
    // The clip keeps the pale muzzle within the head. It must be undone by the restore below, or
    // the crown, which rises above the head, would be cut off.
    p.setClipPath(head);
    fillEllipse(p, {cx, 74}, 22, 13, QColor(0xff, 0xc2, 0x96), 0);
    p.restore();
    // The muzzle reaches y 87, the chin's lowest point, and so covers the inner half of the
    // outline there. This second pass, with no fill, inks the line again without touching the
    // colours.
    fillOutlined(p, head, Qt::NoBrush);

    // Crown tipped sideways: regal, but he cannot be bothered to straighten it.
    p.save();
    // The translation has to come before the rotation, so that the crown turns about its own base.
    // With cx = 63 the base lands at (66, 27); in the other order the offset would be turned as
    // well, putting it near (59, 40), in the middle of the forehead.
    p.translate(cx + 3, 27);
    p.rotate(12);
    const QPainterPath crown = crownPath({0, 0});
    fillOutlined(p, crown, vertical(-17, 0, QColor(0xff, 0xf0, 0x80), QColor(0xe8, 0xa8, 0x18)));
    fillEllipse(p, {0, -5}, 2.6, 2.6, QColor(0x3a, 0x9c, 0xf0), kLine * 0.5);
    p.restore();

    const QColor gold(0xf5, 0xb8, 0x12);
    drawLidEye(p, {cx - 14, 48}, 8, 8.5, 0.48, {0.7, 0.3}, gold, redLight.darker(108));
    drawLidEye(p, {cx + 14, 48}, 8, 8.5, 0.48, {0.7, 0.3}, gold, redLight.darker(108));
    // The inner ends sit at y 40 and the outer ends at y 35, so the brows slope down towards the
    // nose and give the scowl.
    drawLine(p, {cx - 25, 35}, {cx - 6, 40}, kLine * 1.6);
    drawLine(p, {cx + 6, 40}, {cx + 25, 35}, kLine * 1.6);

    fillEllipse(p, {cx - 6, 67}, 1.8, 2.6, ink(), 0);
    fillEllipse(p, {cx + 6, 67}, 1.8, 2.6, ink(), 0);
    // The negative last value turns the mouth into a frown; the robot and the witch pass positive
    // values to the same function for a smile.
    drawSmile(p, {cx, 79}, 10, -2.2);
    // Drawn after the mouth so that its top edge at y 78 covers the mouth line and the tooth seems
    // to hang from it.
    QPainterPath fang = polygonPath({{cx + 3, 78}, {cx + 8, 78}, {cx + 5.5, 83}});
    fillOutlined(p, fang, Qt::white, kLine * 0.6);
    drawSighPuff(p, {cx + 24, 72});
}

namespace {

// Hair drawn as alternating valleys and tips; the shared bend curls every spike the same
// way, which reads as styled hair rather than a jagged polygon.
QPainterPath spikyPath(std::initializer_list<QPointF> points, QPointF bend, bool closed = true) {
    QPainterPath path;
    const QPointF* prev = nullptr;
    // The loop must bind by reference: prev keeps the address of the previous element, which stays
    // valid because the list outlives the loop. With a copy it would point at the loop variable
    // instead.
    for (const QPointF& pt : points) {
        if (prev == nullptr) {
            path.moveTo(pt);
        } else {
            path.quadTo((*prev + pt) / 2 + bend, pt);
        }
        prev = &pt;
    }
    // The closing side is a straight line that ignores bend. Callers that want a curve on the last
    // side have to repeat the first point, and those that want an open line pass false.
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

// Draws two rings, a six-pointed star whose corners touch the inner ring, and dots between the
// rings. All distances scale with r, but the line width and the dot size are fixed. The painter's
// pen and brush are saved and restored because several are set here.
void drawMagicCircle(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x4c, 0xe8, 140), 1.5));
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // Two interleaved triangles: geometry instead of glyphs keeps it font-free and foreign.
    for (int t = 0; t < 2; ++t) {
        QPainterPath tri;
        for (int k = 0; k < 3; ++k) {
            // Corners are 120 degrees apart, starting at the top because y grows downwards. The
            // first triangle gets -90, 30 and 150 degrees; the second is turned by 60 and gets
            // -30, 90 and 210.
            const qreal a = qDegreesToRadians(-90.0 + t * 60.0 + k * 120.0);
            const QPointF pt = c + QPointF(qCos(a), qSin(a)) * r * 0.84;
            // The first corner must be a move, since a line from a fresh path would start at the
            // origin (0, 0).
            k == 0 ? tri.moveTo(pt) : tri.lineTo(pt);
        }
        tri.closeSubpath();
        p.drawPath(tri);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x4c, 0xe8, 150));
    for (int i = 0; i < 12; ++i) {
        // The extra 15 degrees puts the dots midway between the multiples of 30 where the star's
        // corners lie. The factor 0.92 is the middle of 0.84 and 1: for r = 52 the dots sit at
        // about 47.8, between rings at 43.7 and 52.
        const qreal a = qDegreesToRadians(i * 30.0 + 15.0);
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * r * 0.92, 1.6, 1.6);
    }
    p.restore();
}

}  // namespace

// Layers go from back to front: glow and circle, cloak, collar and gem, back hair, face, fringe,
// eyes, and the orb with its sparkles at the end. The hair needs two separate shapes because the
// face has to lie between them.
void drawNasyu(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xe8, 0xe2, 0xff), QColor(0xc4, 0xcc, 0xf6));
    const qreal cx = size.width() / 2;
    drawGlow(p, {cx, 60}, 58, QColor(0x70, 0xe8, 0xff, 200));
    drawMagicCircle(p, {cx, 54}, 52);

    const QColor cloak(0x2b, 0x26, 0x48);
    const QColor trim(0xf0, 0xc8, 0x50);
    fillOutlined(p, shouldersPath(cx, 88, 52, size.height(), 20),
                 vertical(88, 114, cloak.lighter(160), cloak));
    QPainterPath collar = polygonPath(
        {{cx - 36, 62}, {cx - 26, 98}, {cx + 26, 98}, {cx + 36, 62}, {cx + 18, 84}, {cx - 18, 84}});
    fillOutlined(p, collar, vertical(62, 98, cloak.lighter(200), cloak.lighter(120)));
    drawLine(p, {cx - 22, 98}, {cx - 12, 116}, kLine * 0.7);
    drawLine(p, {cx + 22, 98}, {cx + 12, 116}, kLine * 0.7);
    // The trim runs about 2 units inside the collar's outer edge, so it has to move along with the
    // collar's points. It is an open line drawn with a pen of its own, which is why the painter is
    // saved around it.
    QPainterPath trimPath(QPointF(cx - 33, 66));
    trimPath.lineTo(cx - 25, 94);
    p.save();
    p.setPen(QPen(trim, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trimPath);
    p.drawPath(mirrored(trimPath, cx));
    p.restore();
    drawGlow(p, {cx, 98}, 9, QColor(0xc0, 0x80, 0xff, 230));
    fillEllipse(p, {cx, 98}, 3.5, 4.5,
                glossy({cx, 98}, 5, QColor(0xf4, 0xe0, 0xff), QColor(0x9a, 0x40, 0xf0)),
                kLine * 0.6);

    const QColor hairLight(0xfc, 0xfd, 0xff);
    const QColor hairDark(0xa0, 0xb0, 0xd8);
    const QPainterPath backHair = spikyPath({{cx - 20, 70},
                                             {cx - 31, 68},
                                             {cx - 27, 54},
                                             {cx - 39, 44},
                                             {cx - 29, 36},
                                             {cx - 35, 20},
                                             {cx - 19, 22},
                                             {cx - 14, 6},
                                             {cx - 3, 17},
                                             {cx + 9, 4},
                                             {cx + 14, 17},
                                             {cx + 30, 10},
                                             {cx + 27, 26},
                                             {cx + 42, 28},
                                             {cx + 29, 38},
                                             {cx + 38, 50},
                                             {cx + 27, 54},
                                             {cx + 31, 68},
                                             {cx + 20, 70}},
                                            {1.5, -1.5});
    fillOutlined(p, backHair, glossy({cx, 30}, 44, hairLight, hairDark));

    // Pointed chin: the one sharp face among the round minions.
    const QColor skin(0xff, 0xe2, 0xcc);
    QPainterPath face = ellipsePath({cx, 50}, 21, 21);
    // The chin starts at the circle's widest points, (cx - 21, 50) and (cx + 21, 50), and its
    // first control point lies straight below, so cheek and jaw join without a corner. It ends at
    // y 79, where the circle alone would stop at 71.
    QPainterPath chin(QPointF(cx - 21, 50));
    chin.cubicTo(cx - 21, 66, cx - 8, 78, cx, 79);
    chin.cubicTo(cx + 8, 78, cx + 21, 66, cx + 21, 50);
    chin.closeSubpath();
    face = face.united(chin);
    fillOutlined(p, face, glossy({cx, 54}, 32, QColor(0xff, 0xf2, 0xe8), skin));

    // Only the spiky lower edge is inked; an outline along the top would show as a helmet rim.
    const QPointF bend(1.2, 0);
    const QPainterPath fringe = spikyPath({{cx - 22, 56},
                                           {cx - 23, 36},
                                           {cx - 10, 26},
                                           {cx + 8, 26},
                                           {cx + 22, 34},
                                           {cx + 25, 54},
                                           {cx + 15, 40},
                                           {cx + 10, 51},
                                           {cx + 3, 38},
                                           {cx - 4, 49},
                                           {cx - 8, 38},
                                           {cx - 16, 48},
                                           {cx - 17, 40}},
                                          bend);
    fillOutlined(p, fringe, glossy({cx - 6, 28}, 30, hairLight, hairDark), 0);
    // Repeats the lower points of the fringe, in the same order and with the same bend, so that
    // the ink follows the fill; change both lists together. The last stretch to (cx - 22, 56) is
    // curved here but is the straight closing side in the fill, a difference of at most 0.6.
    drawStroke(p, spikyPath({{cx + 22, 34},
                             {cx + 25, 54},
                             {cx + 15, 40},
                             {cx + 10, 51},
                             {cx + 3, 38},
                             {cx - 4, 49},
                             {cx - 8, 38},
                             {cx - 16, 48},
                             {cx - 17, 40},
                             {cx - 22, 56}},
                            bend, false));

    const QColor iris(0x18, 0xc0, 0xff);
    // Only one eye gets a glow, and it is painted before the eyes so that it shines from behind.
    drawGlow(p, {cx + 10, 58}, 8, QColor(0x60, 0xe8, 0xff, 170));
    drawLidEye(p, {cx - 10, 58}, 6.5, 5.5, 0.4, {0.3, 0.1}, iris, skin);
    drawLidEye(p, {cx + 10, 58}, 6.5, 5.5, 0.4, {0.3, 0.1}, iris, skin);
    drawLine(p, {cx - 17, 49}, {cx - 5, 51}, kLine * 1.2);
    drawLine(p, {cx + 5, 51}, {cx + 17, 48}, kLine * 1.2);
    // The right end is 3 units higher than the left and further from the centre, which makes the
    // mouth a lopsided smirk.
    QPainterPath smirk(QPointF(cx - 6, 70));
    smirk.quadTo(cx + 2, 73, cx + 8, 67);
    drawStroke(p, smirk, kLine);

    // A casually floating orb: effortless power is the whole joke of this character.
    const QPointF orb(104, 86);
    drawGlow(p, orb, 18, QColor(0x70, 0xf0, 0xff, 240));
    fillEllipse(p, orb, 7, 7, glossy(orb, 7, Qt::white, QColor(0x50, 0xd8, 0xff)), kLine * 0.6);
    drawSparkle(p, orb + QPointF(-11, -9), 3.5, Qt::white);
    drawSparkle(p, orb + QPointF(10, 10), 3, Qt::white);
    drawSparkle(p, {20, 22}, 7, Qt::white);
    drawSparkle(p, {108, 28}, 5, QColor(0xff, 0xf6, 0xb0));
    drawSparkle(p, {16, 84}, 4, Qt::white);
}

namespace {

// Here cx is the middle of the figure, not of the canvas, so the caller decides where he stands.
// The bottom of the shoulders is fixed at 114 because no size is passed in. The mop is painted
// before the face and the bangs after it.
void drawScientistBoy(QPainter& p, qreal cx) {
    fillOutlined(p, shouldersPath(cx, 84, 27, 114, 14), QColor(0xfa, 0xfa, 0xf6));
    fillOutlined(p, polygonPath({{cx - 8, 84}, {cx, 100}, {cx + 8, 84}}), QColor(0x5a, 0x9e, 0x6e),
                 kLine * 0.8);
    drawLine(p, {cx - 9, 84}, {cx - 3, 112}, kLine * 0.8);
    drawLine(p, {cx + 9, 84}, {cx + 3, 112}, kLine * 0.8);

    const QColor hair(0x5a, 0x3c, 0x2c);
    QPainterPath mop = polygonPath({{cx - 24, 58},
                                    {cx - 28, 40},
                                    {cx - 20, 26},
                                    {cx - 22, 16},
                                    {cx - 8, 20},
                                    {cx - 2, 8},
                                    {cx + 8, 18},
                                    {cx + 20, 12},
                                    {cx + 20, 26},
                                    {cx + 29, 32},
                                    {cx + 24, 58}});
    fillOutlined(p, mop, glossy({cx, 30}, 34, hair.lighter(160), hair));
    const QColor skin(0xff, 0xdd, 0xc0);
    fillEllipse(p, {cx, 56}, 20, 21, glossy({cx, 56}, 26, QColor(0xff, 0xee, 0xe0), skin));
    QPainterPath bangs = polygonPath({{cx - 20, 48},
                                      {cx - 16, 36},
                                      {cx + 2, 32},
                                      {cx + 18, 36},
                                      {cx + 20, 46},
                                      {cx + 10, 40},
                                      {cx + 4, 46},
                                      {cx - 4, 39},
                                      {cx - 10, 46}});
    fillOutlined(p, bangs, glossy({cx, 34}, 24, hair.lighter(160), hair));

    // Opaque glare on the lenses hides the eyes: the classic tell of someone up to no good.
    for (qreal dx : {-9.0, 9.0}) {
        // Lenses of radius 8 centred 9 units either side of cx leave a gap from cx - 1 to cx + 1,
        // exactly the length of the bridge drawn after the loop. The glare lines are shifted, not
        // mirrored, so both lenses seem lit from one side.
        fillEllipse(p, {cx + dx, 55}, 8, 7.5, QColor(0xdc, 0xf4, 0xff), kLine * 1.1);
        drawLine(p, {cx + dx - 4, 57}, {cx + dx + 1, 51}, kLine * 1.1);
        drawLine(p, {cx + dx + 1, 59}, {cx + dx + 4, 55}, kLine * 0.8);
    }
    drawLine(p, {cx - 1, 54}, {cx + 1, 54}, kLine);
    drawOpenMouth(p, {cx + 1, 67}, 8, 6);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The teeth are a borderless strip centred on cx + 1 like the mouth, so both have to move
    // together.
    p.drawRect(QRectF(cx - 5, 67.2, 12, 2.2));
    p.restore();
    drawBlush(p, {cx - 14, 64}, 3.5, 2);
    drawBlush(p, {cx + 14, 64}, 3.5, 2);

    // Neck and base are both centred on cx - 24. The base reaches out to cx - 33, the figure's
    // leftmost point, which limits how close to the left edge he can stand.
    QPainterPath flask = polygonPath({{cx - 26, 84},
                                      {cx - 22, 84},
                                      {cx - 22, 92},
                                      {cx - 15, 106},
                                      {cx - 33, 106},
                                      {cx - 26, 92}});
    fillOutlined(p, flask, vertical(84, 106, QColor(0xf0, 0xff, 0xf0), QColor(0x60, 0xe0, 0x80)),
                 kLine * 0.9);
    fillEllipse(p, {cx - 25, 77}, 2.5, 2.5, QColor(0xb0, 0xff, 0xb0), kLine * 0.5);
    fillEllipse(p, {cx - 29, 70}, 1.6, 1.6, QColor(0xb0, 0xff, 0xb0), kLine * 0.5);
}

// Boxes are given by centre, width and height. The body runs from y 82 to 118, past the 114 where
// the other two figures end, so the canvas edge crops it. The neck, y 77 to 83, bridges the gap
// between head and body.
void drawBlueRobot(QPainter& p, qreal cx) {
    const QColor blue(0x3b, 0x82, 0xe6);
    const QColor blueLight(0x8c, 0xc6, 0xff);
    fillOutlined(p, roundedBox({cx, 100}, 44, 36, 8), glossy({cx, 96}, 30, blueLight, blue));
    fillOutlined(p, roundedBox({cx, 98}, 22, 12, 3), QColor(0xe8, 0xf2, 0xff), kLine * 0.8);
    fillEllipse(p, {cx - 5, 98}, 2.5, 2.5, QColor(0xff, 0x5a, 0x5a), 0);
    fillEllipse(p, {cx + 2, 98}, 2.5, 2.5, QColor(0xff, 0xd2, 0x3c), 0);
    fillEllipse(p, {cx + 8, 98}, 1.6, 1.6, QColor(0x4c, 0xd0, 0x70), 0);
    fillOutlined(p, roundedBox({cx, 80}, 12, 6, 2), QColor(0xa0, 0xa8, 0xb8), kLine * 0.8);

    drawLine(p, {cx, 30}, {cx, 16});
    fillEllipse(p, {cx, 14}, 4, 4,
                glossy({cx, 14}, 4, QColor(0xff, 0xb0, 0xa0), QColor(0xe8, 0x30, 0x30)));
    // The ears are drawn before the head, which covers their inner 2 units: the left one ends at
    // cx - 20 while the head begins at cx - 22.
    fillOutlined(p, roundedBox({cx - 24, 54}, 8, 14, 3), QColor(0xa0, 0xa8, 0xb8));
    fillOutlined(p, roundedBox({cx + 24, 54}, 8, 14, 3), QColor(0xa0, 0xa8, 0xb8));
    fillOutlined(p, roundedBox({cx, 54}, 44, 46, 11), glossy({cx, 50}, 34, blueLight, blue));
    fillOutlined(p, roundedBox({cx, 54}, 34, 32, 8), QColor(0xe6, 0xf4, 0xff), kLine * 0.9);
    drawEye(p, {cx - 8, 50}, 5.5, 6.5, {0.2, 0}, QColor(0x20, 0x30, 0x50));
    drawEye(p, {cx + 8, 50}, 5.5, 6.5, {0.2, 0}, QColor(0x20, 0x30, 0x50));
    drawSmile(p, {cx, 61}, 6, 2.5);
    drawBlush(p, {cx - 12, 60}, 3, 2);
    drawBlush(p, {cx + 12, 60}, 3, 2);
}

void drawLittleWitch(QPainter& p, qreal cx) {
    const QColor purple(0x7c, 0x4d, 0xd0);
    fillOutlined(p, shouldersPath(cx, 86, 22, 114, 12),
                 glossy({cx, 92}, 30, purple.lighter(140), purple));
    fillOutlined(p, polygonPath({{cx - 10, 86}, {cx, 94}, {cx + 10, 86}}), Qt::white, kLine * 0.8);
    const QPainterPath star = starPath({cx, 100}, 6.0, 2.6);
    fillOutlined(p, star, QColor(0xff, 0xd4, 0x3c), kLine * 0.6);

    const QColor hair(0xff, 0x8a, 0x4a);
    fillEllipse(p, {cx - 21, 66}, 7, 11, glossy({cx - 21, 64}, 12, hair.lighter(130), hair));
    fillEllipse(p, {cx + 21, 66}, 7, 11, glossy({cx + 21, 64}, 12, hair.lighter(130), hair));
    fillEllipse(p, {cx, 58}, 21, 21, glossy({cx, 50}, 26, hair.lighter(130), hair));
    const QColor skin(0xff, 0xe4, 0xd0);
    fillEllipse(p, {cx, 62}, 17, 17, glossy({cx, 60}, 22, QColor(0xff, 0xf2, 0xea), skin));
    // The upper edge is one smooth arch; the way back is three shallow arcs whose control points
    // lie above their ends, leaving the tips of the locks hanging at y 55 and 56.
    QPainterPath bangs(QPointF(cx - 18, 60));
    bangs.quadTo(cx - 18, 46, cx, 46);
    bangs.quadTo(cx + 18, 46, cx + 18, 60);
    bangs.quadTo(cx + 12, 52, cx + 6, 55);
    bangs.quadTo(cx + 2, 50, cx - 3, 55);
    bangs.quadTo(cx - 9, 50, cx - 13, 56);
    bangs.closeSubpath();
    fillOutlined(p, bangs, glossy({cx, 48}, 20, hair.lighter(130), hair), kLine * 0.9);
    drawBabyEye(p, {cx - 7, 62}, 3.6, 5, QColor(0x6a, 0x40, 0xb0));
    drawBabyEye(p, {cx + 7, 62}, 3.6, 5, QColor(0x6a, 0x40, 0xb0));
    drawSmile(p, {cx, 71}, 3.5, 1.8);
    drawBlush(p, {cx - 11, 69}, 3.5, 2.2);
    drawBlush(p, {cx + 11, 69}, 3.5, 2.2);

    // Hat drawn last and oversized: the bent tip is her whole silhouette at thumbnail size.
    QPainterPath cone(QPointF(cx - 17, 45));
    cone.quadTo(cx - 8, 24, cx + 4, 6);
    cone.quadTo(cx + 14, 2, cx + 24, 10);
    cone.quadTo(cx + 10, 14, cx + 9, 22);
    cone.quadTo(cx + 12, 36, cx + 17, 45);
    cone.closeSubpath();
    fillOutlined(p, ellipsePath({cx, 45}, 31, 6.5),
                 glossy({cx, 44}, 30, purple.lighter(140), purple));
    fillOutlined(p, cone, glossy({cx, 24}, 30, purple.lighter(150), purple));
    // The band's ends follow the cone's sides, which are about 15 units from cx near y 41, so
    // reshaping the cone means adjusting them. Both edges sag by 2 in the middle to suggest a
    // round hat.
    QPainterPath band(QPointF(cx - 15, 40));
    band.quadTo(cx, 44, cx + 15, 40);
    band.lineTo(cx + 16, 44);
    band.quadTo(cx, 48, cx - 16, 44);
    band.closeSubpath();
    fillOutlined(p, band, QColor(0xff, 0xd4, 0x3c), kLine * 0.8);
    drawSparkle(p, {cx + 26, 10}, 5, QColor(0xff, 0xe6, 0x5c));
}

}  // namespace

// The boy is tied to the left edge, the witch to the right and the robot to the centre, so a wider
// canvas spreads them apart. At a width of 187 they stand at 38, 153 and 93.5, and the hat brim
// then ends at 184, just inside the edge.
void drawTorio(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xdc, 0xf6, 0xf0), QColor(0xff, 0xe0, 0xc8));
    // Robot sits in the middle and slightly behind, so it is drawn first.
    drawBlueRobot(p, size.width() / 2);
    drawScientistBoy(p, 38);
    drawLittleWitch(p, size.width() - 34);
}

}  // namespace portraits
