<?php
// The update web service on PHP's own SoapServer, for the client's conformance test:
//   php -S 127.0.0.1:<port> soap_server.php
// It serves the service description and answers the client's queries from the small catalogue below.

const NS = 'urn:VorskWebService_qpxIntf-IVorskWebService_qpx';

function wsdl_text(): string {
    $address = 'http://' . $_SERVER['HTTP_HOST'] . '/VorskWebService_qpx.dll/soap/IVorskWebService_qpx';
    return str_replace('@ADDRESS@', $address, file_get_contents(__DIR__ . '/../fixtures/IVorskWebService_qpx.wsdl'));
}

// table => [fields, types, rows]
function catalogue(): array {
    return [
        'Version' => [['ModelName', 'VersionID'], ['text', 'integer'], [['T1', 2], ['T2', 5], ['CommonValue', 1]]],
        'CommonValue' => [['ParaID'], ['integer'], [[1]]],
        'T1' => [['ID', 'SeriesName', 'D'], ['integer', 'text', 'real'], [[1, 'a<&>"b', 2.5], [2, null, -0.125]]],
        'T2' => [['ID', 'SeriesName', 'INDIVIDUAL EXHAUST'], ['integer', 'text', 'real'], [[9, 'n', 0.75]]],
    ];
}

function packet(array $fields, array $types, array $rows): string {
    $x = '<DATAPACKET><FIELDS>';
    foreach ($fields as $i => $f)
        $x .= '<FIELD name="' . htmlspecialchars($f) . '" type="' . $types[$i] . '"/>';
    $x .= '</FIELDS><ROWS>';
    foreach ($rows as $row) {
        $x .= '<ROW>';
        foreach ($row as $v)
            $x .= $v === null ? '<F null="1"/>' : '<F>' . htmlspecialchars((string)$v, ENT_XML1) . '</F>';
        $x .= '</ROW>';
    }
    return $x . '</ROWS></DATAPACKET>';
}

function GetDataSetBySql($Sql) {
    $c = catalogue();
    $answers = [
        'SELECT ParaID FROM CommonValue WHERE ParaID = 1' => $c['CommonValue'],
        'SELECT Count(*) As RecordCount FROM Version' => [['RecordCount'], ['integer'], [[count($c['Version'][2])]]],
        'SELECT ModelName, VersionID FROM Version' => $c['Version'],
        'SELECT ID, SeriesName, D FROM T1' => $c['T1'],
        'SELECT ID, SeriesName, [INDIVIDUAL EXHAUST] FROM T2' => $c['T2'],
    ];
    if ($Sql === 'FAULT')
        throw new SoapFault('Server', 'asked for a fault');
    if (!isset($answers[$Sql]))
        return ['DataSet' => '', 'return' => 3];
    [$fields, $types, $rows] = $answers[$Sql];
    return ['DataSet' => packet($fields, $types, $rows), 'return' => 0];
}

function GetDataTableFields($TableName) {
    $c = catalogue();
    if (!isset($c[$TableName]))
        return ['cboField' => '', 'return' => 1];
    return ['cboField' => implode(',', $c[$TableName][0]), 'return' => 0];
}

$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
if ($path === '/VorskWebService_qpx.dll/wsdl/IVorskWebService_qpx') {
    header('Content-Type: text/xml; charset=utf-8');
    echo wsdl_text();
    return true;
}
if ($path === '/VorskWebService_qpx.dll/soap/IVorskWebService_qpx' && $_SERVER['REQUEST_METHOD'] === 'POST') {
    ini_set('soap.wsdl_cache_enabled', '0');
    $file = tempnam(sys_get_temp_dir(), 'kvs-wsdl');
    file_put_contents($file, wsdl_text());
    $server = new SoapServer($file);
    $server->addFunction(['GetDataSetBySql', 'GetDataTableFields']);
    $server->handle();
    unlink($file);
    return true;
}
http_response_code(404);
echo "not here\n";
return true;
