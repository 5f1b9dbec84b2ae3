#include <fstream>
// QFile file(path) in a comment is no open.
void title(const std::string &path)
{
    std::ifstream in(path); // BAD
    const QByteArray name = QFile::encodeName(QString());
}
