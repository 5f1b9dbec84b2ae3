/*
 * Only the ::open and fopen lines, marked BAD, are reported here.
 */
#include <QResource>
void map(const char *name)
{
    const QResource picture(u":/assets/map.jpg"_s);
    m_module->open();
    const int fd = ::open(name, O_RDONLY); // BAD
    FILE *f = fopen(name, "rb"); // BAD
}
