#pragma once

#include <QWidget>

class MarkerImage;
class QListWidget;
class QScrollArea;
struct NPCMarkers;

// One NPC map page: the list of the map's NPCs and the map with their spots. Choosing a row
// frames its spot; a click on a spot selects its row.
class NpcMapPage : public QWidget
{
    Q_OBJECT

public:
    // map 0 to 2: the towns; 3: the NPCs outside the towns.
    explicit NpcMapPage(int map, QWidget *parent = nullptr);

    int map() const { return m_map; }
    QListWidget *list() const { return m_list; }
    MarkerImage *image() const { return m_image; }
    QString rowText(int row) const;
    int rowCount() const;

    // Pointer at position over the map: marker number and cursor follow the spot under it.
    void ImgNPCMove(QPoint position);
    // Frames the current marker and selects its row; nothing at all for marker number -1.
    void ImgNPCPaint();
    // The list's click: the marker number becomes the selected row + 1, then the spot is framed.
    void lbNPCClick();
    // Makes row the selected row and frames its spot (a jump from elsewhere).
    void showRow(int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const NPCMarkers &table() const;

    int m_map;
    QScrollArea *m_scroll;
    QListWidget *m_list;
    MarkerImage *m_image;
};
