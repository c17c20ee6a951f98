// Build tool: turns a picture into plain pixels (RGBA, 8 bits each, rows from the top, no
// header), so that the program shows it without loading an image decoder.
// usage: qiro-pixels IN OUT
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qiro-pixels IN OUT\n");
    return 2;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) {
    std::fprintf(stderr, "qiro-pixels: %s is not a picture\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int y = 0; written && y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
    written = out.write(row, qint64{image.width()} * 4) == qint64{image.width()} * 4;
  }
  if (!written || !out.flush()) {
    std::fprintf(stderr, "qiro-pixels: cannot write %s\n", argv[2]);
    out.remove();
    return 1;
  }
  return 0;
}
