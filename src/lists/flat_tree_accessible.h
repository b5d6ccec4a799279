#pragma once
// What a screen reader sees of a FlatTreeView: a table whose rows are the model's rows and whose
// columns are the header's sections. Its children are the header cells (first) and then the cells
// row by row, as item views number them everywhere else. A tree view's own accessible interface
// reads the tree view's per-row layout items, which a FlatTreeView never builds.
//
// Nothing here costs per row of the list: cells are made when a client asks for them and only the
// most recently made ones are kept.

class QItemSelection;
class QModelIndex;

namespace lintaro {

class FlatTreeView;

// Makes every FlatTreeView, and every class derived from it, accessible as a table. Calling it
// again does nothing.
void InstallFlatTreeAccessibility();

// The child number of a cell of the view (header cells come first), or -1 for an index that is
// not one of the view's cells.
int FlatTreeAccessibleChild(const FlatTreeView* view, const QModelIndex& index);

// Tells an accessibility client that the view's current cell changed (while the view has the
// focus) or that its selection changed. Nothing happens while no client listens.
void NotifyFlatTreeCurrentChanged(FlatTreeView* view, const QModelIndex& current);
void NotifyFlatTreeSelectionChanged(FlatTreeView* view, const QItemSelection& selected,
                                    const QItemSelection& deselected);
// Tells an accessibility client, as the view takes the focus, which row is selected: the focus
// moves on to the selected row's cell in the current column. With no row selected the table's
// description says so.
void NotifyFlatTreeEntered(FlatTreeView* view);

} // namespace lintaro
