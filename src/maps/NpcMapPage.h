#pragma once

#include <QWidget>

class MarkerImage;
class NpcListModel;
class QListView;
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
    QListView *list() const { return m_list; }
    const NpcListModel *model() const { return m_model; }
    MarkerImage *image() const { return m_image; }
    QScrollArea *scrollArea() const { return m_scroll; }
    int currentRow() const;

    // The marker under the pointer: its number, -1 over none, 0 before the pointer came.
    int pointedMarker() const { return m_pointedMarker; }
    // The marker framed and chosen: its number, 0 for none.
    int chosenMarker() const { return m_chosenMarker; }

    // Pointer at position over the map: marker number and cursor follow the spot under it.
    void ImgNPCMove(QPoint position);
    // Frames the chosen marker and selects its row; nothing at all for marker number -1.
    void ImgNPCPaint();
    // The list's click: the chosen marker becomes the selected row + 1, then its spot is framed.
    void lbNPCClick();
    // Makes row the selected row and frames its spot (a jump from elsewhere); -1 chooses none.
    void showRow(int row);

Q_SIGNALS:
    // Another NPC is chosen, or the page scrolled.
    void shownChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const NPCMarkers &table() const;
    // Frames `marker` and selects its row; nothing for -1.
    void choose(int marker);

    int m_map;
    QScrollArea *m_scroll;
    NpcListModel *m_model;
    QListView *m_list;
    MarkerImage *m_image;
    int m_pointedMarker = 0;
    int m_chosenMarker = 0;
    bool m_choosing = false; // the list follows a choice made elsewhere: not a click of its own
    bool m_blankClick = false; // a click on the list's blank area is being handled
};
