// The canvas on QPainter, the layers and bitmaps on QImage.
#include "platform/canvas.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <QResource>
#include <QSaveFile>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "images.h"
#include "platform/app.h"
#include "qt_convert.h"

namespace qiro {

namespace {

constexpr int kDefaultCellHeight = 16;  // for a font asked for with height 0

QPen qtPen(const PenSpec& spec) {
  if (spec.none) return QPen(Qt::NoPen);
  QPen pen(qtColour(spec.colour));
  pen.setWidth(std::max(spec.width, 0));  // 0 is Qt's one-pixel pen too
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (spec.line == PenLine::kDashed) pen.setStyle(Qt::DashLine);
  if (spec.line == PenLine::kDotted) pen.setStyle(Qt::DotLine);
  return pen;
}

QBrush qtBrush(const BrushSpec& spec) {
  if (spec.hollow) return QBrush(Qt::NoBrush);
  return QBrush(qtColour(spec.colour));
}

// A face of a font's family and style, for measuring at any pixel size. The first font of
// each style loads its face through the font configuration, the dear part of a first text;
// a measure at another size works on a copy of that face resized, which costs little. Kept
// for the run (canvases draw on the toolkit's thread only) and never torn down, like the
// application object whose font machinery it holds on to.
QRawFont measuringFace(const QFont& font) {
  struct Face {
    QFont style;  // the font it was loaded from; its size does not count
    QRawFont face;
  };
  static auto* faces = new std::vector<Face>();
  const auto sameStyle = [&](const QFont& other) {
    return other.families() == font.families() && other.italic() == font.italic() &&
           other.weight() == font.weight() && other.styleStrategy() == font.styleStrategy() &&
           other.hintingPreference() == font.hintingPreference();
  };
  for (const Face& known : *faces) {
    if (sameStyle(known.style)) return known.face;
  }
  QRawFont face = QRawFont::fromFont(font);
  if (face.isValid()) faces->push_back({font, face});
  return face;
}

// The pixel size at which the face's cell (ascent and descent) is cellHeight high.
int pixelSizeForCell(QFont font, int cellHeight) {
  font.setPixelSize(cellHeight);
  double cell = 0;
  if (QRawFont face = measuringFace(font); face.isValid()) {
    face.setPixelSize(cellHeight);
    cell = face.ascent() + face.descent();
  } else {
    const QFontMetricsF metrics(font);
    cell = metrics.ascent() + metrics.descent();
  }
  if (cell <= 0) return cellHeight;
  return std::max(
      1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellHeight / cell)));
}

// The average width of the letters weighted by how often they occur in English text, the
// classic measure of a face's average character, which a requested width refers to. It is
// computed from the advances, so faces with the same advances give the same value whatever
// their tables say.
double averageCharWidth(const QFont& font) {
  struct Weight {
    char letter;
    int perMille;
  };
  static constexpr std::array<Weight, 27> kWeights = {{
      {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20},  {'g', 14},
      {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20},  {'n', 56},
      {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71},  {'u', 31},
      {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
  }};
  QString letters;
  for (const Weight& w : kWeights)
    letters.append(QChar::fromLatin1(w.letter));
  std::array<double, kWeights.size()> advances{};
  if (QRawFont face = measuringFace(font); face.isValid()) {
    face.setPixelSize(font.pixelSize());
    const QList<quint32> glyphs = face.glyphIndexesForString(letters);
    const QList<QPointF> glyphAdvances = face.advancesForGlyphIndexes(glyphs);
    for (std::size_t i = 0; i < advances.size(); ++i)
      advances[i] = glyphAdvances.value(static_cast<qsizetype>(i)).x();
  } else {
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < advances.size(); ++i)
      advances[i] = metrics.horizontalAdvance(letters[static_cast<qsizetype>(i)]);
  }
  double sum = 0;
  for (std::size_t i = 0; i < advances.size(); ++i)
    sum += advances[i] * kWeights[i].perMille;
  return sum / 1000.0;
}

QFont qtFont(const FontSpec& spec, Edges edges) {
  QFont font(qtString(spec.face));
  if (edges == Edges::kExact) {
    font.setStyleStrategy(QFont::NoAntialias);
  } else {
    // Grey levels only: coloured fringes would show on layers saved as pictures.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Stems and baselines fitted to the rows only: fitting the letters to whole columns
    // too rounds every advance, which in a narrowed face runs letters together and eats
    // the spaces between words.
    font.setHintingPreference(QFont::PreferVerticalHinting);
  }
  font.setItalic(spec.italic);
  font.setWeight(static_cast<QFont::Weight>(spec.weight <= 0 ? 400 : std::min(spec.weight, 1000)));
  if (spec.height < 0) {
    font.setPixelSize(-spec.height);
  } else {
    font.setPixelSize(pixelSizeForCell(font, spec.height == 0 ? kDefaultCellHeight : spec.height));
  }
  if (spec.width > 0) {
    // Qt widens or narrows a face by a stretch factor, not to an average width.
    const double natural = averageCharWidth(font);
    if (natural > 0) {
      const long stretch = std::lround(100.0 * spec.width / natural);
      font.setStretch(static_cast<int>(std::clamp(stretch, 1L, 4000L)));
    }
  }
  return font;
}

// The image with a table of 256 colours: all of its colours when it has no more, else its
// 256 most frequent ones, which in a drawing are its flat colours, with every other colour
// (the blended edges) turned into the nearest of them. No dithering: flat areas stay flat.
QImage indexedCopy(const QImage& source) {
  constexpr std::size_t kTableSize = 256;
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, std::int64_t> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      ++counts[row[x] | 0xFF000000U];
  }
  std::vector<std::pair<QRgb, std::int64_t>> byCount(counts.begin(), counts.end());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  QList<QRgb> table;
  for (std::size_t i = 0; i < std::min(kTableSize, byCount.size()); ++i)
    table.append(byCount[i].first);
  std::unordered_map<QRgb, uchar> indexOf;
  for (const auto& [colour, count] : byCount) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < table.size() && bestDistance > 0; ++i) {
      const int dr = qRed(colour) - qRed(table[i]);
      const int dg = qGreen(colour) - qGreen(table[i]);
      const int db = qBlue(colour) - qBlue(table[i]);
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    indexOf[colour] = static_cast<uchar>(best);
  }
  // The file format asks for all 256 entries, used or not.
  while (table.size() < static_cast<qsizetype>(kTableSize))
    table.append(qRgb(0, 0, 0));
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < image.width(); ++x)
      out[x] = indexOf[row[x] | 0xFF000000U];
  }
  return indexed;
}

}  // namespace

// ---- Canvas

struct Canvas::State {
  QPainter painter;
  Edges edges = Edges::kSmooth;
  PenSpec pen;
  QPen qtPen;  // the pen as Qt has it, put back after each text
  BrushSpec brush;
  FontSpec font;
  // The font as Qt has it, made at the first text: a face is dear to look up and many
  // canvases never write. Letters are shaped for the edges, so a change of edges makes it
  // again at the next text.
  QFont qtFont;
  std::optional<QFontMetrics> metrics;
  Edges fontEdges = Edges::kSmooth;
  unsigned int textColour = 0;
  unsigned int background = 0xFFFFFF;
  bool opaque = true;
  bool centred = false;
  std::optional<unsigned int> halo;

  // Laid-out texts of the current font with their advance widths: painting writes the
  // same few digits many times, and laying a text out costs more than drawing it. The halo
  // of a text is made the first time it is asked for.
  struct LaidOut {
    QString text;
    QStaticText staticText;
    int width = 0;
    QImage halo;
    QPoint haloOffset;  // of the halo's top left from the text's
    unsigned int haloColour = 0;
  };
  std::vector<LaidOut> laidOutTexts;

  void readyFont() {
    if (metrics && fontEdges == edges) return;
    qtFont = qiro::qtFont(font, edges);
    metrics.emplace(qtFont);
    fontEdges = edges;
    laidOutTexts.clear();
    if (painter.isActive()) painter.setFont(qtFont);
  }

  LaidOut& laidOut(const QString& string) {
    constexpr std::size_t kKept = 32;
    readyFont();
    for (LaidOut& entry : laidOutTexts) {
      if (entry.text == string) return entry;
    }
    if (laidOutTexts.size() >= kKept) laidOutTexts.clear();
    QStaticText staticText(string);
    staticText.setTextFormat(Qt::PlainText);
    staticText.prepare(QTransform(), qtFont);
    laidOutTexts.push_back({string, staticText, metrics->horizontalAdvance(string), {}, {}, 0});
    return laidOutTexts.back();
  }

  void readyHalo(LaidOut& laidOut, unsigned int colour) const;

  // Where an outline of the current pen runs through a pixel named by whole numbers: its
  // centre for an odd width, its top left corner for an even one, so that a level line
  // covers exactly its width in rows.
  double strokeOffset() const { return pen.width > 1 && pen.width % 2 == 0 ? 0.0 : 0.5; }
};

// The halo: every pixel within one pixel of a letter's pixel in the solid colour, so every
// pixel of a letter is drawn on that colour alone, whatever lies beneath; then a pixel more,
// fading with the distance and the letter's own cover, so the rim's edge is smooth too.
void Canvas::State::readyHalo(LaidOut& laidOut, unsigned int colour) const {
  constexpr int kReach = 2;
  if (!laidOut.halo.isNull() && laidOut.haloColour == colour) return;
  // Letters may reach outside their advance box: slanted ones, overhangs.
  const int height = metrics->ascent() + metrics->descent();
  const int pad = height + kReach;
  QImage letters(laidOut.width + 2 * pad, height + 2 * pad, QImage::Format_ARGB32_Premultiplied);
  letters.fill(Qt::transparent);
  {
    QPainter letterPainter(&letters);
    letterPainter.setRenderHint(QPainter::TextAntialiasing, edges == Edges::kSmooth);
    letterPainter.setFont(qtFont);
    letterPainter.setPen(Qt::black);
    letterPainter.drawStaticText(QPoint(pad, pad), laidOut.staticText);
  }
  std::vector<int> alpha(static_cast<std::size_t>(letters.width() * letters.height()), 0);
  const auto cell = [&](int x, int y) -> int& {
    return alpha[static_cast<std::size_t>(y * letters.width() + x)];
  };
  for (int y = kReach; y < letters.height() - kReach; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(letters.constScanLine(y));
    for (int x = kReach; x < letters.width() - kReach; ++x) {
      const int cover = qAlpha(row[x]);
      if (cover == 0) continue;
      for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
          const double distance = std::hypot(dx, dy);
          const int level = distance <= 1.5  ? 255
                            : distance < 2.5 ? static_cast<int>((2.5 - distance) * cover)
                                             : 0;
          int& target = cell(x + dx, y + dy);
          target = std::max(target, level);
        }
      }
    }
  }
  QImage halo(letters.size(), QImage::Format_ARGB32_Premultiplied);
  const QColor solid = qtColour(colour);
  for (int y = 0; y < halo.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(halo.scanLine(y));
    for (int x = 0; x < halo.width(); ++x) {
      const int a = cell(x, y);
      row[x] = qRgba(solid.red() * a / 255, solid.green() * a / 255, solid.blue() * a / 255, a);
    }
  }
  laidOut.halo = std::move(halo);
  laidOut.haloOffset = QPoint(-pad, -pad);
  laidOut.haloColour = colour;
}

Canvas::Canvas(Layer& layer, Edges edges) : state_(std::make_unique<State>()) {
  ensureApplication();
  QPainter& painter = state_->painter;
  state_->edges = edges;
  state_->qtPen = qtPen(state_->pen);
  QImage& image = layer.image().image;
  // An empty layer has nothing to draw on: every drawing call then does nothing.
  if (image.isNull() || !painter.begin(&image)) return;
  painter.setRenderHint(QPainter::Antialiasing, edges == Edges::kSmooth);
  painter.setRenderHint(QPainter::TextAntialiasing, edges == Edges::kSmooth);
  painter.setPen(state_->qtPen);
  painter.setBrush(qtBrush(state_->brush));
}

Canvas::~Canvas() = default;

void Canvas::setPen(const PenSpec& pen) {
  if (pen == state_->pen) return;
  state_->pen = pen;
  state_->qtPen = qtPen(pen);
  if (state_->painter.isActive()) state_->painter.setPen(state_->qtPen);
}

void Canvas::setBrush(const BrushSpec& brush) {
  if (brush == state_->brush) return;
  state_->brush = brush;
  if (state_->painter.isActive()) state_->painter.setBrush(qtBrush(brush));
}

void Canvas::setFont(const FontSpec& font) {
  if (font == state_->font) return;  // fonts are dear to make; painting sets the same often
  state_->font = font;
  state_->metrics.reset();
}

const PenSpec& Canvas::pen() const {
  return state_->pen;
}
const BrushSpec& Canvas::brush() const {
  return state_->brush;
}
const FontSpec& Canvas::font() const {
  return state_->font;
}

void Canvas::setTextColour(unsigned int colour) {
  state_->textColour = colour;
}

void Canvas::setTextBackground(unsigned int colour, bool opaque) {
  state_->background = colour;
  state_->opaque = opaque;
}

void Canvas::setTextCentred(bool centred) {
  state_->centred = centred;
}

void Canvas::setTextHalo(std::optional<unsigned int> colour) {
  state_->halo = colour;
}

void Canvas::setEdges(Edges edges) {
  State& s = *state_;
  if (edges == s.edges) return;
  s.edges = edges;
  if (!s.painter.isActive()) return;
  s.painter.setRenderHint(QPainter::Antialiasing, edges == Edges::kSmooth);
  s.painter.setRenderHint(QPainter::TextAntialiasing, edges == Edges::kSmooth);
}

Edges Canvas::edges() const {
  return state_->edges;
}

void Canvas::line(int x1, int y1, int x2, int y2) {
  State& s = *state_;
  if (!s.painter.isActive()) return;
  if (s.edges == Edges::kExact) {
    s.painter.drawLine(x1, y1, x2, y2);
    return;
  }
  const double offset = s.strokeOffset();
  s.painter.drawLine(QPointF(x1 + offset, y1 + offset), QPointF(x2 + offset, y2 + offset));
}

void Canvas::polygon(std::span<const DevicePoint> points) {
  State& s = *state_;
  if (!s.painter.isActive()) return;
  if (s.edges == Edges::kExact) {
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
      polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    }
    s.painter.drawPolygon(polygon);
    return;
  }
  const double offset = s.strokeOffset();
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const DevicePoint& p : points)
    polygon.append(QPointF(p.x + offset, p.y + offset));
  s.painter.drawPolygon(polygon);
}

// Boxes leave out their right column and bottom row, so a box of width w covers w pixels.
void Canvas::ellipse(int left, int top, int right, int bottom) {
  // The outline runs through the centres of the outermost pixels; a whole-number box lets
  // the rounding of a flat curve stray one pixel outside it.
  if (!state_->painter.isActive()) return;
  state_->painter.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  State& s = *state_;
  if (!s.painter.isActive()) return;
  if (s.edges == Edges::kExact) {
    s.painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    return;
  }
  const double offset = s.strokeOffset();
  s.painter.drawRect(QRectF(left + offset, top + offset, right - left - 1, bottom - top - 1));
}

void Canvas::fillRectangle(int left, int top, int right, int bottom, unsigned int colour) {
  if (!state_->painter.isActive()) return;
  state_->painter.fillRect(QRect(left, top, right - left, bottom - top), qtColour(colour));
}

void Canvas::textOut(int x, int y, std::string_view text) {
  State& s = *state_;
  if (!s.painter.isActive()) return;
  State::LaidOut& laidOut = s.laidOut(qtString(text));
  const int height = s.metrics->ascent() + s.metrics->descent();
  const int left = s.centred ? -laidOut.width / 2 : 0;
  const bool turned = s.font.escapement != 0;
  QPoint at(x + left, y);
  if (turned) {
    s.painter.save();
    s.painter.translate(x, y);
    // Escapement turns counter-clockwise on screen, where y grows downward.
    s.painter.rotate(-s.font.escapement / 10.0);
    at = QPoint(left, 0);
  }
  if (s.opaque) s.painter.fillRect(QRect(at, QSize(laidOut.width, height)), qtColour(s.background));
  if (s.halo) {
    s.readyHalo(laidOut, *s.halo);
    s.painter.drawImage(at + laidOut.haloOffset, laidOut.halo);
  }
  s.painter.setPen(qtColour(s.textColour));
  s.painter.drawStaticText(at, laidOut.staticText);
  if (turned) {
    s.painter.restore();
  } else {
    s.painter.setPen(s.qtPen);
  }
}

TextSize Canvas::textSize(std::string_view text) {
  const int width = state_->laidOut(qtString(text)).width;  // readies the font
  return {width, state_->metrics->ascent() + state_->metrics->descent()};
}

void Canvas::blit(int x, int y, const Layer& source, int srcX, int srcY, int width, int height) {
  QPainter& painter = state_->painter;
  if (!painter.isActive() || width <= 0 || height <= 0) return;
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(x, y), source.image().image, QRect(srcX, srcY, width, height));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool Canvas::stretchBlit(const Bitmap& source, int x, int y, int width, int height, int srcX,
                         int srcY, int srcWidth, int srcHeight) {
  QPainter& painter = state_->painter;
  const QImage& image = source.image().image;
  const QRect from = QRect(srcX, srcY, srcWidth, srcHeight).intersected(image.rect());
  if (!painter.isActive() || width <= 0 || height <= 0 || from.isEmpty()) return false;
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(x, y, width, height), image, QRect(srcX, srcY, srcWidth, srcHeight));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  return true;
}

// ---- Layer

Layer::Layer(int width, int height, unsigned int fill) : image_(std::make_unique<Image>()) {
  if (width < 1 || height < 1) return;
  image_->image = QImage(width, height, QImage::Format_RGB32);
  image_->image.fill(qtColour(fill));
}

Layer::~Layer() = default;
// A layer moved from keeps an empty image, so a canvas made on it draws nothing.
Layer::Layer(Layer&& other) noexcept
    : image_(std::exchange(other.image_, std::make_unique<Image>())) {}

Layer& Layer::operator=(Layer&& other) noexcept {
  image_ = std::exchange(other.image_, std::make_unique<Image>());
  return *this;
}

int Layer::width() const {
  return image_ ? image_->image.width() : 0;
}

int Layer::height() const {
  return image_ ? image_->image.height() : 0;
}

unsigned int Layer::pixel(int x, int y) const {
  if (!image_ || !image_->image.valid(x, y)) return 0;
  return colourOf(image_->image.pixel(x, y));
}

namespace {

// Writes into a new file beside path and puts it in place only once every byte is written
// and on the disk: a write cut short (a full disk, a size limit) fails instead of leaving a
// cut file, and whatever stood at path stays as it was. The picture is made in memory and
// written unbuffered, since a buffered write that fails at the final flush goes unreported.
bool saveWhole(const QImage& image, std::string_view path, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) return false;
  QSaveFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

bool Layer::savePng(std::string_view path) const {
  if (!image_ || image_->image.isNull()) return false;
  return saveWhole(image_->image, path, "PNG");
}

bool Layer::saveBmp(std::string_view path) const {
  if (!image_ || image_->image.isNull()) return false;
  return saveWhole(indexedCopy(image_->image), path, "BMP");
}

// ---- Bitmap

Bitmap::Bitmap() : image_(std::make_unique<Image>()) {}
Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::load(int id) {
  QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
  if (image.isNull()) return nullptr;
  std::unique_ptr<Bitmap> bitmap(new Bitmap());
  // Converted once, so every later copy reads plain 32-bit pixels.
  bitmap->image_->image = image.convertToFormat(QImage::Format_RGB32);
  return bitmap;
}

QImage plainPixels(const QString& name, int width, int height) {
  const QResource resource(name);
  if (width <= 0 || height <= 0 || !resource.isValid() ||
      resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() != qint64{width} * height * 4) {
    return {};
  }
  return QImage(resource.data(), width, height, width * 4, QImage::Format_RGBA8888);
}

std::unique_ptr<Bitmap> Bitmap::loadPixels(int id, int width, int height) {
  QImage image = plainPixels(QStringLiteral(":/bitmaps/%1.rgba").arg(id), width, height);
  if (image.isNull()) return nullptr;
  std::unique_ptr<Bitmap> bitmap(new Bitmap());
  bitmap->image_->image = std::move(image);
  return bitmap;
}

int Bitmap::width() const {
  return image_->image.width();
}

int Bitmap::height() const {
  return image_->image.height();
}

}  // namespace qiro
