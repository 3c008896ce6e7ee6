/*
 * Writes the surface networks as one VTK grid, section by section in the order the XML needs:
 * points, cells, a pressure array for each solution, then a network number for each panel. Each
 * section makes its own pass over the networks, and the passes must skip the same ones and keep
 * the same order, because VTK matches points, cells and values by position alone. The totals are
 * counted first, since the opening tag states them before any data is written.
 */
#include "wgstool/results/resultsvtu.h"

#include "wgstool/common/numbertext.h"
#include "wgstool/common/pointtext.h"

namespace wgstool::results {

namespace {

constexpr unsigned vtkquad = 9;  // VTK's cell type of a quadrilateral

// The result serves both as an array's Name and as the Scalars attribute that refers to it, so the
// two match only while both come from here.
std::string arrayname(const solution& s) {
  std::string name = "Cp ";
  name.append(std::to_string(s.number)).append(" alpha ").append(shortreal(static_cast<float>(s.alpha)));
  return name.append(" beta ").append(shortreal(static_cast<float>(s.beta)));
}

}  // namespace

// Every pass of the writer asks this same question, which keeps the counts, indices and values in
// step.
bool surfacenetwork(const runnetwork& net) {
  return net.from != origin::wake && net.points.kt != 18 && net.points.kt != 20;
}

// Expects cp.pressures[k][s] to hold network k's values for solution s, with k counted over the
// whole list, and one value for each point in the order of the points.
void writeresultsvtu(atomicoutput& file, const std::vector<runnetwork>& networks,
                     const std::vector<solution>& solutions, const surfacepressures& cp) {
  auto& out = file.sink();
  std::size_t points = 0, cells = 0;
  for (const runnetwork& n : networks) {
    if (!surfacenetwork(n)) continue;
    points += n.points.points.size();
    // A network of 3 rows and 4 columns adds 12 points but 2 * 3 = 6 panels.
    cells += (n.points.rows - 1) * (n.points.columns - 1);
  }
  out.write("<?xml version=\"1.0\"?>\n"
            "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">\n"
            "  <UnstructuredGrid>\n"
            "    <Piece NumberOfPoints=\"" + std::to_string(points) + "\" NumberOfCells=\"" +
            std::to_string(cells) + "\">\n"
            "      <Points>\n"
            "        <DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">\n");
  for (const runnetwork& n : networks) {
    if (!surfacenetwork(n)) continue;
    for (const wgs::point3& p : n.points.points) writepoint(out, p);
  }
  out.write("        </DataArray>\n      </Points>\n      <Cells>\n"
            "        <DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n");
  // Panel (row r, column c): its corners in the order of the network's normal.
  std::size_t first = 0;
  // `first` is the index of the network's first point in the whole grid, and points are numbered
  // down a column before the next begins. With 3 rows, first = 0, c = 1 and r = 0, a is 3 and the
  // corners are 3, 6, 7, 4.
  for (const runnetwork& n : networks) {
    if (!surfacenetwork(n)) continue;
    const std::size_t rows = n.points.rows;
    for (std::size_t c = 0; c + 1 < n.points.columns; ++c) {
      for (std::size_t r = 0; r + 1 < rows; ++r) {
        const std::size_t a = first + c * rows + r;
        writecount(out, a, ' ');
        writecount(out, a + rows, ' ');
        writecount(out, a + rows + 1, ' ');
        writecount(out, a + 1, '\n');
      }
    }
    // Skipped networks never get here, as is right: they wrote no points, so they must not shift
    // the indices.
    first += n.points.points.size();
  }
  out.write("        </DataArray>\n        <DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">\n");
  // VTK wants the end of each cell in the connectivity list, not its start, so the count runs from
  // 1: 4, 8, 12.
  for (std::size_t i = 1; i <= cells; ++i) writecount(out, 4 * i, '\n');
  out.write("        </DataArray>\n        <DataArray type=\"UInt8\" Name=\"types\" format=\"ascii\">\n");
  for (std::size_t i = 0; i < cells; ++i) writecount(out, vtkquad, '\n');
  out.write("        </DataArray>\n      </Cells>\n");
  out.write("      <PointData Scalars=\"" + (solutions.empty() ? std::string() : arrayname(solutions[0])) + "\">\n");
  for (std::size_t s = 0; s < solutions.size(); ++s) {
    out.write("        <DataArray type=\"Float32\" Name=\"" + arrayname(solutions[s]) + "\" format=\"ascii\">\n");
    // Goes by index because the pressures are stored by position in the full list, skipped
    // networks included.
    for (std::size_t k = 0; k < networks.size(); ++k) {
      if (!surfacenetwork(networks[k])) continue;
      for (float v : cp.pressures[k][s]) writereal(out, v, '\n');
    }
    out.write("        </DataArray>\n");
  }
  out.write("      </PointData>\n      <CellData Scalars=\"network\">\n"
            "        <DataArray type=\"Int32\" Name=\"network\" format=\"ascii\">\n");
  // Same network and panel count as the connectivity pass, so value i belongs to cell i.
  for (const runnetwork& n : networks) {
    if (!surfacenetwork(n)) continue;
    const std::size_t panels = (n.points.rows - 1) * (n.points.columns - 1);
    for (std::size_t i = 0; i < panels; ++i) writecount(out, static_cast<std::size_t>(n.number), '\n');
  }
  out.write("        </DataArray>\n      </CellData>\n    </Piece>\n  </UnstructuredGrid>\n</VTKFile>\n");
  // Has to stay last: an exception from any write above leaves the function before the output is
  // committed.
  file.commit();
}

}  // namespace wgstool::results
