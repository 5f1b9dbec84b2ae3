#pragma once

#include "widgets/TextWidthCache.h"

#include <QColor>
#include <QTabBar>

class ImageList;

// A tab strip whose tabs show a picture from an image list above the caption, the selected
// caption in bold. Rounded tabs suit the vertical series strip, cut corners the skill strip.
// The picture of a tab is an index into the strip's image list, so switching the list
// (series pictures for a mastery, weapon pictures for weapons) switches every picture.
class PictureTabBar : public QTabBar
{
    Q_OBJECT

public:
    enum class Look { Rounded, CutCorners };

    explicit PictureTabBar(Look look, QWidget *parent = nullptr);

    void setImageList(const ImageList *images);
    const ImageList *imageList() const { return m_images; }
    void setTabPicture(int index, int picture);
    int tabPicture(int index) const;

    // Width of every tab; 0 sizes each tab to its picture and caption.
    void setTabWidth(int width);
    int tabWidth() const { return m_tabWidth; }
    // Height of every tab; 0 fits picture and caption.
    void setTabHeight(int height);
    void setBackground(const QColor &colour);
    // Captions written from bottom to top, for narrow vertical strips without pictures.
    void setVerticalCaptions(bool vertical);

Q_SIGNALS:
    // The user chose a tab: a press on it (the selected tab too) or a keyboard or wheel step.
    // Selecting a tab from the program does not raise it.
    void tabActivated(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QSize pictureSize() const;
    void relayout();
    void paintTab(QPainter &painter, int index, const QRect &rect, bool selected) const;

    Look m_look;
    const ImageList *m_images = nullptr;
    int m_tabWidth = 0;
    int m_tabHeight = 0;
    bool m_verticalCaptions = false;
    QColor m_background;
    mutable TextWidthCache m_boldWidths;
};
